import QtQuick
import QtQuick.Window
import MyKuvero

// The presenter: draws the view stack's screens, the open pop-ups and the
// sign-in web views. Kept-alive screens keep their QML item while covered.
Window {
    id: window
    width: 360
    height: 640
    visible: true
    title: qsTr("MyKuvero")
    color: "#FFF8EE"

    Binding { target: ViewStack; property: "screenWidth"; value: window.width / Density.scale }
    Binding { target: ViewStack; property: "screenHeight"; value: window.height / Density.scale }

    Item {
        id: stage
        anchors.fill: parent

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
                visible: isTop || slide.running
                z: index

                Loader {
                    id: loader
                    anchors.fill: parent
                }

                function reload() {
                    if (entry.view)
                        loader.setSource(entry.source, { "view": entry.view })
                    else
                        loader.source = ""
                }
                onViewChanged: reload()
                Component.onCompleted: {
                    reload()
                    if (isTop && ViewStack.transition !== ViewStack.NoTransition)
                        slide.from = ViewStack.transition === ViewStack.SlideLeft ? stage.width : -stage.width
                    if (isTop && ViewStack.transition !== ViewStack.NoTransition)
                        slide.restart()
                }
                onIsTopChanged: {
                    if (isTop && ViewStack.transition !== ViewStack.NoTransition) {
                        slide.from = ViewStack.transition === ViewStack.SlideLeft ? stage.width : -stage.width
                        slide.restart()
                    }
                }
                NumberAnimation on x {
                    id: slide
                    running: false
                    to: 0
                    duration: 250
                    easing.type: Easing.OutCubic
                }
            }
        }
    }

    Repeater {
        model: ViewStack.webViews
        delegate: Loader {
            required property var modelData
            z: 1000
            source: "SignInWebView.qml"
            onLoaded: item.webView = modelData
        }
    }

    Repeater {
        model: ViewStack.popups
        delegate: Loader {
            required property var modelData
            anchors.fill: parent
            z: 2000
            source: "qrc:/qt/qml/MyKuvero/components/" + modelData.layout + ".qml"
            onLoaded: item.popup = modelData
        }
    }

    SplashScreen {}
}
