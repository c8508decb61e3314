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

    // Keyboard: the focus goes to `titleItem` when the screen comes on top;
    // Escape and the platform's back key press `backButton` (a Heading sets
    // both). Arrow and page keys nobody took scroll the screen.
    readonly property bool isViewFrame: true
    property Item titleItem: null
    property Item backButton: null
    function enterScreen() {
        let target = titleItem && titleItem.visible ? titleItem : null
        if (!target) {
            // No title: the screen's first control.
            const next = root.nextItemInFocusChain(true)
            if (holds(next))
                target = next
        }
        (target || root).forceActiveFocus(Qt.OtherFocusReason)
    }
    function goBack() {
        if (!backButton || !backButton.visible || !backButton.enabled)
            return false
        backButton.activate()
        return true
    }
    // The focus moves into the screen that comes on top (its title, so a
    // reader says where the user is), unless a pop-up holds it; once the
    // change has settled, so no later step of it moves the focus again. A
    // closed pop-up, or a slide that kept the keys away, gives it back where
    // it was on the screen.
    readonly property bool onTop: view !== null && ViewStack.activeView === view
    onOnTopChanged: if (onTop) arriveLater.restart()
    Component.onCompleted: if (onTop) arriveLater.restart()
    function arrive() {
        if (onTop && ViewStack.popups.count === 0)
            enterScreen()
    }
    property Item lastFocus: null
    readonly property Item windowFocus: Window.activeFocusItem
    function holds(item) {
        for (let p = item; p; p = p.parent) {
            if (p === root)
                return true
        }
        return false
    }
    onWindowFocusChanged: if (holds(windowFocus)) lastFocus = windowFocus
    function restoreFocus() {
        if (!onTop || ViewStack.popups.count > 0 || holds(Window.activeFocusItem))
            return
        if (lastFocus && lastFocus.visible && lastFocus.enabled)
            lastFocus.forceActiveFocus(Qt.OtherFocusReason)
        else
            enterScreen()
    }
    // Timers, not Qt.callLater: they end with the screen if it goes first.
    Timer { id: arriveLater; interval: 0; onTriggered: root.arrive() }
    Timer { id: restoreLater; interval: 0; onTriggered: root.restoreFocus() }
    Connections {
        target: ViewStack.popups
        function onCountChanged() { restoreLater.restart() }
    }
    Connections {
        target: ViewStack
        function onTransitionRunningChanged() {
            if (!ViewStack.transitionRunning)
                restoreLater.restart()
        }
    }
    Keys.onEscapePressed: (event) => { event.accepted = goBack() }
    Keys.onBackPressed: (event) => { event.accepted = goBack() }
    Keys.onPressed: (event) => {
        if (!(event.modifiers & (Qt.ControlModifier | Qt.AltModifier)))
            event.accepted = KeyboardFocus.scroll(root, event.key)
    }
}
