import QtQuick
import MyKuvero

// One text row of a recipe's ingredient or instruction group.
Text {
    textFormat: Text.PlainText
    required property string modelData
    text: modelData
    wrapMode: Text.WordWrap
    leftPadding: Density.dp(10)
    font.pixelSize: Density.dp(10)
    lineHeight: 1.15
    color: "#3B2314"
    Accessible.name: text
    TabStop { name: parent.text }

    Rectangle {
        width: Density.dp(4)
        height: width
        radius: width / 2
        color: "#C0392B"
        y: Density.dp(5)
    }
}
