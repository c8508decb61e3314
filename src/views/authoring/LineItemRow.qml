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

    // A tap on the row, Return, Space or the reader's press action.
    function select() {
        content.forceActiveFocus()
        if (row.logic) row.logic.content_clickHandler()
        row.tapped()
    }
    // A tap on the cross, Delete on the row, or the cross's own keys.
    function deleteLine() {
        content.forceActiveFocus()
        if (row.logic) {
            row.logic.crossImage_clickHandler()
            row.logic.content_clickHandler()
        }
        row.tapped()
    }

    Item {
        id: content
        objectName: "content"
        Accessible.role: Accessible.ListItem
        Accessible.name: row.logic ? (row.status !== "" ? row.logic.labelText + ". " + row.status : row.logic.labelText) : ""
        anchors.fill: parent
        // In a list the list is the Tab stop and its current row holds the
        // focus; Tab goes on to the row's cross, then out of the list.
        activeFocusOnTab: !row.ListView.view
        focus: row.ListView.isCurrentItem
        Accessible.focusable: true
        Accessible.onPressAction: row.select()
        Keys.onReturnPressed: row.select()
        Keys.onEnterPressed: row.select()
        Keys.onSpacePressed: row.select()
        Keys.onDeletePressed: if (row.showCross) row.deleteLine()
        Keys.onTabPressed: (event) => {
            if (row.showCross && !(event.modifiers & Qt.ShiftModifier))
                crossKey.forceActiveFocus(Qt.TabFocusReason)
            else if (row.ListView.view)
                KeyboardFocus.leave(row.ListView.view, !(event.modifiers & Qt.ShiftModifier))
            else
                event.accepted = false
        }
        Keys.onBacktabPressed: (event) => {
            if (row.ListView.view)
                KeyboardFocus.leave(row.ListView.view, false)
            else
                event.accepted = false
        }
        onActiveFocusChanged: if (!activeFocus && row.logic) row.logic.content_focusOutHandler()
        FocusRing {}

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: if (row.logic) row.logic.setHovered(true)
            onExited: if (row.logic) row.logic.setHovered(false)
            onClicked: row.select()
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
                Accessible.ignored: true
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -Density.dp(6)
                    onClicked: row.deleteLine()
                }
                KeyAction {
                    id: crossKey
                    objectName: "crossKey"
                    name: qsTr("Padam: %1").arg(row.logic ? row.logic.labelText : "")
                    tabStop: !row.ListView.view
                    tabPrevious: content
                    tabScope: row.ListView.view
                    onActivated: row.deleteLine()
                }
            }
        }
    }
}
