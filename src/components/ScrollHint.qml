import QtQuick
import MyKuvero

// A thin bar at the right edge of a list or scroll area (`flickable`),
// always on show while its content is taller than the area, so a reader sees
// there is more below. Plain Qt Quick, so the home screen can show it before
// any control style has loaded.
Item {
    id: hint
    property Flickable flickable
    parent: flickable
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.margins: Density.dp(2)
    width: Density.dp(4)
    z: 10
    visible: flickable !== null && flickable.visibleArea.heightRatio < 0.999

    Rectangle {
        y: hint.flickable ? Math.max(0, Math.min(1, hint.flickable.visibleArea.yPosition)) * hint.height : 0
        width: parent.width
        height: hint.flickable ? Math.min(1, hint.flickable.visibleArea.heightRatio) * hint.height : 0
        radius: width / 2
        color: "#8B1A1A"
        opacity: 0.45
    }
}
