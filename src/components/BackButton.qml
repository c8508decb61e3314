import QtQuick
import MyKuvero

// The back button every screen draws in its own content (the title bar is hidden).
ButtonSkin {
    picture: "left"
    text: qsTr("Kembali")
    implicitHeight: Density.dp(40)
    leftPadding: Density.dp(8)
    rightPadding: Density.dp(12)
    font.pixelSize: Density.dp(14)
}
