import QtQuick
import MyKuvero

// Covers the window for at least Splash.minimumMs, even when the home screen
// is ready sooner. The picture is zoomed: it covers the whole window and
// keeps its proportions, cropping what overhangs.
Rectangle {
    id: splash
    objectName: "splash"
    anchors.fill: parent
    z: 3000
    color: "#8B1A1A"
    visible: Splash.minimumMs > 0

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("MyKuvero")

    Image {
        asynchronous: true // decoded off the UI thread: the first frame does not wait
        anchors.fill: parent
        source: "qrc:/qt/qml/MyKuvero/assets/splash.svg"
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(Math.max(splash.width, splash.height * 720 / 1280),
                            Math.max(splash.height, splash.width * 1280 / 720))
    }

    MouseArea { anchors.fill: parent } // no input reaches the screen beneath

    Timer {
        interval: Splash.minimumMs
        running: splash.visible
        onTriggered: fadeOut.start()
    }
    NumberAnimation {
        id: fadeOut
        target: splash
        property: "opacity"
        to: 0
        duration: 220
        onFinished: splash.visible = false
    }
}
