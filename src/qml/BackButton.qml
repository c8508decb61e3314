import QtQuick
import MyKuvero

// The back button every screen draws in its own content (the title bar is hidden).
ButtonSkin {
    picture: "left"
    text: qsTr("Kembali")
    Accessible.name: qsTr("Back")
}
