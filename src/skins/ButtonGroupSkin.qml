import QtQuick
import MyKuvero

// A group of buttons: a plain fill.
// It fills its host unless told otherwise; its children go into the content
// group. States: "normal", and "disabled" at alpha 0.5.
Item {
    id: skin
    default property alias content: contentGroup.data
    property alias contentGroup: contentGroup
    property color fillColor: "#F6E7CC"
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
    }

    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
    }
}
