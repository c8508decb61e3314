import QtQuick
import QtQuick.Window
import MyKuvero

// The presenter: draws the view stack's screens, the open pop-ups and the
// sign-in web views. Each stack entry is a Loader that is active while its
// screen object lives and visible while it is on top or slides out, so a
// kept-alive screen keeps its QML item (scroll position, rows added at run
// time) while covered, and the outgoing screen slides as itself.
Window {
    id: window
    width: 360
    height: 640
    visible: true
    title: qsTr("MyKuvero")
    color: "#FFF8EE"

    readonly property int slideMs: 260
    // Set once the first screen is built: until then screens are built
    // between frames, so the first frame (the splash, or without one the bare
    // window) is on screen at once and the start-up requests leave with it.
    property bool firstScreenBuilt: false

    Binding { target: ViewStack; property: "screenWidth"; value: window.width / Density.scale }
    Binding { target: ViewStack; property: "screenHeight"; value: window.height / Density.scale }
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
                // Set while its own item slides out: a screen that leaves with
                // a slide stays alive (the stack destroys it afterwards).
                property bool leaving: false
                width: stage.width
                height: stage.height
                visible: isTop || leaving
                z: index

                Loader {
                    id: loader
                    anchors.fill: parent
                    asynchronous: splash.visible || !window.firstScreenBuilt
                    focus: entry.isTop
                    onLoaded: window.firstScreenBuilt = true
                }

                // A screen may let its layout go while covered (view.layoutDropped).
                readonly property bool dropped: entry.view !== null && entry.view.layoutDropped === true
                onDroppedChanged: reload()
                function reload() {
                    if (entry.view && !entry.dropped)
                        loader.setSource(entry.source, { "view": entry.view })
                    else
                        loader.source = ""
                }
                onViewChanged: reload()
                Component.onCompleted: {
                    reload()
                    if (isTop)
                        slides.bringIn(entry)
                }
                onIsTopChanged: {
                    if (isTop)
                        slides.bringIn(entry)
                    else
                        slides.takeOut(entry, loader.item !== null)
                }
                Component.onDestruction: slides.forget(entry)
            }
        }
    }

    // One slide at a time: the incoming screen comes in from the side the
    // stack names while the outgoing one, its own item, leaves the other way.
    QtObject {
        id: slides
        // While a slide is being (re)started its animations stop for a moment;
        // the stack must not take that for the end of the slide.
        property bool starting: false
        function report() {
            if (!starting)
                ViewStack.transitionRunning = slideIn.running || slideOut.running
        }
        function bringIn(entry) {
            if (slideIn.target === entry && slideIn.running)
                return // a new entry reports itself twice
            starting = true
            if (ViewStack.transition === ViewStack.NoTransition) {
                entry.x = 0
            } else {
                slideIn.target = entry
                slideIn.from = ViewStack.transition === ViewStack.SlideLeft ? stage.width : -stage.width
                slideIn.restart()
            }
            starting = false
            report()
        }
        // The animations must not hold an entry that is gone.
        function forget(entry) {
            starting = true
            if (slideIn.target === entry) {
                slideIn.stop()
                slideIn.target = null
            }
            if (slideOut.target === entry) {
                slideOut.stop()
                slideOut.target = null
            }
            starting = false
            report()
        }
        function takeOut(entry, drawn) {
            starting = true
            if (slideIn.target === entry)
                slideIn.stop()
            entry.x = 0
            if (ViewStack.transition !== ViewStack.NoTransition && drawn) {
                slideOut.complete()
                entry.leaving = true
                slideOut.target = entry
                slideOut.to = ViewStack.transition === ViewStack.SlideLeft ? -stage.width : stage.width
                slideOut.restart()
            }
            starting = false
            report()
        }
    }
    NumberAnimation {
        id: slideIn
        property: "x"
        to: 0
        duration: window.slideMs
        easing.type: Easing.OutCubic
        onRunningChanged: slides.report()
    }
    NumberAnimation {
        id: slideOut
        objectName: "slideOut"
        property: "x"
        from: 0
        duration: window.slideMs
        easing.type: Easing.OutCubic
        onRunningChanged: {
            if (!running && target) {
                target.leaving = false
                target.x = 0
            }
            // Last: once no slide runs, the stack destroys what slid out.
            slides.report()
        }
    }

    Connections {
        target: ViewStack
        // A change during a slide ends that slide at once.
        function onAboutToChange(transition) {
            slideIn.complete()
            slideOut.complete()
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
                Component.onCompleted: setSource("qrc:/qt/qml/MyKuvero/platform/SignInWebView.qml", { "webView": modelData })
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
        source: "qrc:/qt/qml/MyKuvero/platform/PicturePickerDialog.qml"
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
