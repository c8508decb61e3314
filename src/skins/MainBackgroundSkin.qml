import QtQuick
import MyKuvero

// The main background: the picture background_img as a bitmap fill.
// It fills its host unless told otherwise; its children go into the content
// group. States: "normal", and "disabled" at alpha 0.5.
Item {
    id: skin
    default property alias content: contentGroup.data
    property alias contentGroup: contentGroup
    property color fillColor: "#FFF8EE"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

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
            source: "qrc:/qt/qml/MyKuvero/skins/background_img.svg"
            sourceSize: Qt.size(Density.dp(160), Density.dp(160))
            fillMode: Image.Tile
        }
    }

    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
    }
}
