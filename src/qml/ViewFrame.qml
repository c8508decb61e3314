import QtQuick
import QtQuick.Controls
import MyKuvero

// The frame of every screen: background, content, bottom bar and the busy
// spinner. Screens put their controls inside; `view` is the screen's C++ object.
Item {
    id: root
    property QtObject view
    property bool bottomBar: true
    default property alias content: contentArea.data

    Rectangle {
        anchors.fill: parent
        color: "#FFF8EE"
    }

    Item {
        id: contentArea
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.visible ? bar.top : parent.bottom
    }

    BottomBar {
        id: bar
        view: root.view
        visible: root.bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    BusyIndicator {
        objectName: "busySpinner"
        anchors.centerIn: parent
        width: Density.dp(100)
        height: Density.dp(100)
        z: 100
        palette.dark: "red"
        running: visible
        visible: root.view ? root.view.busyVisible : false
    }
}
