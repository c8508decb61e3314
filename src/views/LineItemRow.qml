import QtQuick
import MyKuvero

// The look of an editable line row: its text in a bordered box and a delete
// cross. `logic` is the row class's C++ object; `tapped` reaches the list
// after the cross (if it was hit) has set its flag.
Item {
    id: row
    property QtObject logic
    property bool showCross: true
    signal tapped()

    width: ListView.view ? ListView.view.width : (parent ? parent.width : 0)
    readonly property string status: logic ? logic.statusText : ""
    // A long line wraps and the row grows to hold it, so it can be read back.
    height: Math.max(ListView.view ? Math.max(Density.dp(28), ListView.view.height / 10) : Density.dp(36),
                     texts.implicitHeight + Density.dp(10))
    state: logic ? logic.currentState : "normal"
    states: [
        State { name: "normal" },
        State { name: "hovered" },
        State { name: "selected" }
    ]

    Rectangle {
        anchors.fill: parent
        color: "#FFFDF8"
    }

    Item {
        id: content
        objectName: "content"
        Accessible.role: Accessible.ListItem
        Accessible.name: row.logic ? (row.status !== "" ? row.logic.labelText + ". " + row.status : row.logic.labelText) : ""
        anchors.fill: parent
        activeFocusOnTab: true
        onActiveFocusChanged: if (!activeFocus && row.logic) row.logic.content_focusOutHandler()

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: if (row.logic) row.logic.setHovered(true)
            onExited: if (row.logic) row.logic.setHovered(false)
            onClicked: {
                content.forceActiveFocus()
                if (row.logic) row.logic.content_clickHandler()
                row.tapped()
            }
        }

        Rectangle {
            objectName: "border"
            Accessible.name: row.logic ? row.logic.labelText : ""
            anchors.fill: parent
            anchors.margins: Density.dp(2)
            color: "transparent"
            radius: Density.dp(4)
            border.width: Density.dp(2)
            border.color: row.logic ? Qt.rgba(row.logic.borderColor.r, row.logic.borderColor.g,
                                              row.logic.borderColor.b, row.logic.borderAlpha)
                                    : "transparent"

            Column {
                id: texts
                anchors.left: parent.left
                anchors.right: cross.left
                anchors.leftMargin: Density.dp(8)
                anchors.rightMargin: Density.dp(6)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Density.dp(1)
                Text {
                    objectName: "styleNameLabel"
                    width: parent.width
                    text: row.logic ? row.logic.labelText : ""
                    textFormat: Text.PlainText
                    visible: row.logic ? row.logic.labelVisible : false
                    wrapMode: Text.Wrap
                    font.pixelSize: Density.dp(13)
                    color: "#3B2314"
                    opacity: row.logic && row.logic.sendState === "sending" ? 0.6 : 1
                    Accessible.name: text
                }
                // While the line is on its way, or did not arrive: what to do.
                Text {
                    objectName: "sendStatusLabel"
                    width: parent.width
                    visible: text !== ""
                    text: row.status
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: Density.dp(11)
                    font.italic: row.logic && row.logic.sendState === "sending"
                    color: row.logic && row.logic.sendState === "sending" ? "#7A5C45" : "#B0201A"
                    Accessible.name: text
                }
            }

            Image {
                id: cross
                objectName: "crossImage"
                visible: row.showCross
                width: row.showCross ? Density.dp(22) : 0
                height: Density.dp(22)
                anchors.right: parent.right
                anchors.rightMargin: Density.dp(6)
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/qt/qml/MyKuvero/assets/cross.svg"
                sourceSize: Qt.size(Density.dp(22), Density.dp(22))
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Padam")
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -Density.dp(6)
                    onClicked: {
                        content.forceActiveFocus()
                        if (row.logic) {
                            row.logic.crossImage_clickHandler()
                            row.logic.content_clickHandler()
                        }
                        row.tapped()
                    }
                }
            }
        }
    }
}
