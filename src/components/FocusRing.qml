import QtQuick
import MyKuvero

// The focus indicator: a blue ring with a white inner line (it shows on the
// light screens and on the dark bars alike) around `target` while it has the
// keyboard's focus and the user works by keyboard.
Rectangle {
    id: ring
    property Item target: parent
    anchors.fill: target
    anchors.margins: -Density.dp(3)
    visible: target !== null && target.activeFocus && KeyboardFocus.visible
    z: 100
    color: "transparent"
    radius: Density.dp(6)
    border.color: "#0B57D0"
    border.width: Density.dp(3)
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: ring.border.width
        radius: Math.max(0, ring.radius - ring.border.width)
        color: "transparent"
        border.color: "white"
        border.width: Density.dp(1)
    }
}
