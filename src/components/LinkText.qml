import QtQuick
import MyKuvero

// A line of text that acts as a link: a tap, Return, Space or the reader's
// press action opens it.
Text {
    id: link
    signal clicked()
    textFormat: Text.PlainText
    font.pixelSize: Density.dp(14)
    font.underline: true
    color: area.pressed ? "#650203" : "#1565C0"
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: link.clicked()
    Keys.onReturnPressed: link.clicked()
    Keys.onEnterPressed: link.clicked()
    Keys.onSpacePressed: link.clicked()
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -Density.dp(6)
        onClicked: link.clicked()
    }
    FocusRing {}
}
