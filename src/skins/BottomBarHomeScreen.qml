import QtQuick
import MyKuvero

// The bottom bar: the picture footer_background as a bitmap fill, full
// width, one tenth of its host's height.
// It fills its host unless told otherwise; its children go into the content
// group. States: "normal", and "disabled" at alpha 0.5.
Item {
    id: skin
    default property alias content: contentGroup.data
    property alias contentGroup: contentGroup
    property color fillColor: "#7A1212"
    width: parent ? parent.width : 0
    height: parent ? parent.height / 10 : 0

    state: enabled ? "normal" : "disabled"
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: skin.fillColor
        Image {
            asynchronous: true // decoded off the UI thread: the first frame does not wait
            anchors.fill: parent
            source: "qrc:/qt/qml/MyKuvero/skins/footer_background.svg"
            sourceSize.height: Math.max(1, Math.ceil(parent.height))
            fillMode: Image.TileHorizontally
        }
    }

    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
    }
}
