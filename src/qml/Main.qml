import QtQuick
import QtQuick.Window
import MyKuvero

// The presenter: draws the view stack's screens, the open pop-ups and the
// sign-in web views. Each stack entry is a Loader that is active while its
// screen object lives and visible while it is on top, so a kept-alive screen
// keeps its QML item (scroll position, rows added at run time) while covered.
Window {
    id: window
    width: 360
    height: 640
    visible: true
    title: qsTr("MyKuvero")
    color: "#FFF8EE"

    readonly property int slideMs: 260

    Binding { target: ViewStack; property: "screenWidth"; value: window.width / Density.scale }
    Binding { target: ViewStack; property: "screenHeight"; value: window.height / Density.scale }
    Binding { target: ViewStack; property: "transitionRunning"; value: slideOut.running }
    Binding { target: ViewStack; property: "modalLayer"; value: popupLayer }
    // The stack filters the window's input: nothing reaches a screen while
    // it slides, and a pop-up keeps the keyboard.
    Component.onCompleted: ViewStack.guardInput(window)

    Item {
        id: stage
        objectName: "stage"
        anchors.fill: parent
        clip: true

        Repeater {
            model: ViewStack
            delegate: Item {
                id: entry
                required property var view
                required property url source
                required property bool isTop
                required property int index
                width: stage.width
                height: stage.height
                visible: isTop
                z: index

                Loader {
                    id: loader
                    anchors.fill: parent
                    // Behind the splash the first screen is built off the UI
                    // thread, so the splash is on screen at once.
                    asynchronous: splash.visible
                    focus: entry.isTop
                }

                function reload() {
                    if (entry.view)
                        loader.setSource(entry.source, { "view": entry.view })
                    else
                        loader.source = ""
                }
                // The incoming screen slides in from the side the stack names.
                function arrive() {
                    if (ViewStack.transition === ViewStack.NoTransition) {
                        slideIn.stop()
                        entry.x = 0
                        return
                    }
                    slideIn.from = ViewStack.transition === ViewStack.SlideLeft ? stage.width : -stage.width
                    slideIn.restart()
                }
                onViewChanged: reload()
                Component.onCompleted: {
                    reload()
                    if (isTop)
                        arrive()
                }
                onIsTopChanged: {
                    if (isTop) {
                        arrive()
                    } else {
                        slideIn.stop()
                        entry.x = 0
                    }
                }
                NumberAnimation on x {
                    id: slideIn
                    running: false
                    to: 0
                    duration: window.slideMs
                    easing.type: Easing.OutCubic
                }
            }
        }

        // The outgoing screen, as it looked just before the change: it may
        // already be destroyed, so a picture of it slides out.
        ScreenSnapshot {
            id: outgoing
            objectName: "outgoingScreen"
            width: stage.width
            height: stage.height
            z: 100000
            visible: slideOut.running
            NumberAnimation on x {
                id: slideOut
                running: false
                from: 0
                duration: window.slideMs
                easing.type: Easing.OutCubic
                onFinished: outgoing.clear()
            }
        }
    }

    Connections {
        target: ViewStack
        function onAboutToChange(transition) {
            if (transition === ViewStack.NoTransition) {
                slideOut.stop()
                outgoing.clear()
                return
            }
            overlay.visible = false // pop-ups stay where they are
            outgoing.capture()
            overlay.visible = true
            slideOut.to = transition === ViewStack.SlideLeft ? -stage.width : stage.width
            slideOut.restart()
        }
    }

    Item {
        id: overlay
        anchors.fill: parent
        z: 1000

        Repeater {
            model: ViewStack.webViews
            delegate: Loader {
                required property var modelData
                z: 1
                Component.onCompleted: setSource("SignInWebView.qml", { "webView": modelData })
            }
        }

        // Every open pop-up, oldest at the bottom; each is modal over all
        // beneath it.
        Item {
            id: popupLayer
            objectName: "popupLayer"
            anchors.fill: parent
            z: 2
            Repeater {
                model: ViewStack.popups
                delegate: Loader {
                    required property var modelData
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/MyKuvero/components/" + modelData.layout + ".qml",
                                                     { "popup": modelData })
                }
            }
        }
    }

    // The picture dialog (and the modules it needs) loads on first use only,
    // so it costs the start-up nothing.
    Loader {
        id: pictureDialog
        active: false
        source: "PicturePickerDialog.qml"
        Connections {
            target: PicturePickerSeam.dialog
            ignoreUnknownSignals: true
            function onOpenChanged() {
                if (PicturePickerSeam.dialog.open)
                    pictureDialog.active = true
            }
        }
    }
    SplashScreen { id: splash }
}
