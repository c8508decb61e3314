import QtQuick
import MyKuvero

// A line of text that acts as a link.
Text {
    id: link
    signal clicked()
    textFormat: Text.PlainText
    font.pixelSize: Density.dp(14)
    font.underline: true
    color: area.pressed ? "#650203" : "#1565C0"
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.clicked()
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -Density.dp(6)
        onClicked: link.clicked()
    }
}
