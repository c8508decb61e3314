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

    // Rasterised once, at the first size the window has: a later resize
    // scales that raster instead of drawing the picture again.
    property size rasterSize: Qt.size(0, 0)
    function fixRasterSize() {
        if (rasterSize.width === 0 && width > 0 && height > 0)
            rasterSize = Qt.size(Math.ceil(Math.max(width, height * 720 / 1280)),
                                 Math.ceil(Math.max(height, width * 1280 / 720)))
    }
    onWidthChanged: fixRasterSize()
    onHeightChanged: fixRasterSize()
    Component.onCompleted: fixRasterSize()

    Image {
        objectName: "splashPicture"
        asynchronous: true // decoded off the UI thread: the first frame does not wait
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize: splash.rasterSize // before the source: the first load has its size
        source: splash.visible && splash.rasterSize.width > 0 ? "qrc:/qt/qml/MyKuvero/assets/splash.svg" : ""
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
