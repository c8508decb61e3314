import QtQuick
import MyKuvero

// A picture from the service: loads asynchronously, shows a placeholder while
// it loads and a plain fallback when it fails. `path` is relative to the base URL.
Item {
    id: root
    property string path: ""
    property url source: path !== "" ? MyKuveroUrlConstant.URL + path : ""
    property int fillMode: Image.PreserveAspectCrop
    // What a screen reader says about the picture ("" when it only decorates).
    property string description: ""
    readonly property alias status: image.status
    readonly property size rasterSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))

    Accessible.role: Accessible.Graphic
    Accessible.name: description
    Accessible.ignored: description === ""

    Rectangle {
        anchors.fill: parent
        color: "#F1E3CF"
        visible: image.status !== Image.Ready
        Image {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.5
            height: width
            source: "qrc:/qt/qml/MyKuvero/assets/logo.svg"
            sourceSize: Qt.size(128, 128) // one raster shared by every placeholder
            opacity: 0.35
        }
    }
    Image {
        id: image
        anchors.fill: parent
        asynchronous: true
        cache: true
        fillMode: root.fillMode
        // Through the app's network layer; asked for only once the size is
        // known, so the first request is the one that is kept.
        sourceSize: root.rasterSize
        source: root.source.toString() !== "" && root.rasterSize.width > 0 && root.rasterSize.height > 0
                ? "image://service/" + root.source : ""
        clip: true
    }
}
