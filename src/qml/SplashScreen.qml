import QtQuick
import MyKuvero

// Covers the window for at least the splash time, scaled to cover it.
Rectangle {
    id: splash
    anchors.fill: parent
    z: 3000
    color: "#8B1A1A"
    visible: Splash.minimumMs > 0

    Image {
        anchors.fill: parent
        source: "qrc:/qt/qml/MyKuvero/assets/splash.svg"
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(splash.width, splash.height)
    }

    MouseArea { anchors.fill: parent } // no input reaches the screen beneath

    Timer {
        interval: Splash.minimumMs
        running: true
        onTriggered: splash.visible = false
    }
}
