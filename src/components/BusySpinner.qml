import QtQuick
import MyKuvero

// The busy spinner: 100 x 100, red, centred on its owner and on top of its
// content. It takes no input, so the buttons and lists beneath stay usable.
Item {
    id: spinner
    property color color: "#E0201B"
    property bool running: visible
    objectName: "busySpinner"
    width: Density.dp(100)
    height: Density.dp(100)
    anchors.centerIn: parent
    anchors.horizontalCenterOffset: 0
    anchors.verticalCenterOffset: 0
    z: 1000

    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Sedang dimuatkan")

    Item {
        id: wheel
        anchors.fill: parent
        Repeater {
            model: 12
            Rectangle {
                required property int index
                width: spinner.width * 0.12
                height: width
                radius: width / 2
                color: spinner.color
                opacity: 0.15 + 0.85 * (index / 11)
                x: spinner.width / 2 - width / 2 + Math.cos(index * Math.PI / 6) * spinner.width * 0.38
                y: spinner.height / 2 - height / 2 + Math.sin(index * Math.PI / 6) * spinner.height * 0.38
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
            running: spinner.running && spinner.visible
        }
    }
}
