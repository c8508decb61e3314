import QtQuick
import MyKuvero

// The frame of every screen: background, content, bottom bar and the busy
// spinner. Screens put their controls inside; `view` is the screen's C++
// object. There is no title bar: a screen draws its own Heading.
Item {
    id: root
    property QtObject view
    property bool bottomBar: true
    default property alias content: contentArea.data
    // The content's area, above the bottom bar.
    readonly property alias contentArea: contentArea
    // The wide arrangement (grids of cards, two columns, forms at a readable
    // width) from the breakpoint on; the phone layout below it.
    readonly property bool wide: Density.isWide(ViewStack.screenWidth)
    // The width of a form or a page of lines in a window `available` wide.
    function readable(available) {
        return wide ? Math.min(available, Density.dp(Density.readableWidth)) : available
    }

    MainBackgroundSkin {
        id: backdrop
        anchors.fill: parent
    }
    // Every screen but home lays its content on a calmer wash of the main
    // background.
    ViewBackgroundSkin {
        anchors.fill: parent
        visible: root.view ? root.view.section !== "home" : true
        fillColor: "#99FFF8EE"
    }

    Item {
        id: contentArea
        objectName: "contentArea"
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

    // Centred on the screen, above everything in it; shown by showBusy(),
    // hidden (made invisible, left in place) by hideBusy(). Drawn from the
    // first time it is needed, so a screen that never waits never builds it.
    Loader {
        readonly property bool busy: root.view ? root.view.busyVisible : false
        anchors.centerIn: parent // takes the spinner's size
        z: 1000
        active: false
        onBusyChanged: if (busy) active = true
        Component.onCompleted: if (busy) active = true
        sourceComponent: BusySpinner {
            visible: root.view ? root.view.busyVisible : false
        }
    }
}
