import QtQuick
import QtQuick.Layouts
import MyKuvero

ViewFrame {
    id: screen
    objectName: "NewHomeView"
    titleItem: homeTitle

    Connections {
        target: screen.view
        function onSearchFocusReleased() {
            searchTI.focus = false
            Qt.inputMethod.hide()
        }
    }

    TopBarSkin {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Density.dp(56)

        Text {
            id: homeTitle
            objectName: "homeTitle"
            anchors.left: parent.left
            anchors.leftMargin: Density.dp(14)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("MyKuvero")
            color: "white"
            font.pixelSize: Density.dp(19)
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Accessible.focusable: true
            FocusRing {}
        }
        LoginPageButtonSkin {
            id: btLogin
            objectName: "btLogin"
            anchors.right: parent.right
            anchors.rightMargin: Density.dp(8)
            anchors.verticalCenter: parent.verticalCenter
            text: screen.view ? screen.view.btLoginLabel : ""
            onClicked: screen.view.btLogin_clickHandler()
        }
    }

    // Logo above the search on a tall window; beside it on a short, wide one
    // (a phone held sideways), so the search and both buttons fit.
    Flickable {
        id: flick
        objectName: "homeScroller"
        anchors.top: top.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        readonly property bool sideBySide: width > height * 1.3
        contentWidth: width
        contentHeight: Math.max(height, content.implicitHeight + Density.dp(32))
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        GridLayout {
            id: content
            columns: flick.sideBySide ? 2 : 1
            width: Math.min(flick.width - Density.dp(40), Density.dp(flick.sideBySide ? 760 : 480))
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(Density.dp(16), (flick.height - implicitHeight) / (flick.sideBySide ? 2 : 3))
            columnSpacing: Density.dp(24)
            rowSpacing: Density.dp(14)

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignVCenter
                spacing: Density.dp(14)

                Image {
                    id: logo
                    objectName: "logo"
                    asynchronous: true
                    Layout.alignment: Qt.AlignHCenter
                    // As large as the window leaves room for beside the controls.
                    Layout.preferredWidth: Math.max(Density.dp(56), Math.min(content.width * 0.5, Density.dp(200),
                                                    flick.height - Density.dp(flick.sideBySide ? 90 : 290)))
                    Layout.preferredHeight: Layout.preferredWidth
                    source: "qrc:/qt/qml/MyKuvero/assets/logo.svg"
                    sourceSize.width: Density.dp(200) * 2 // its largest size: rasterised once, whatever the width
                    fillMode: Image.PreserveAspectFit
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("MyKuvero")
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Resepi masakan rumah daripada komuniti")
                    color: "#6B5647"
                    font.pixelSize: Density.dp(15)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignVCenter
                spacing: Density.dp(14)

                TextInputHint {
                    id: searchTI
                    objectName: "searchTI"
                    input: screen.view ? screen.view.searchTI : null
                    Layout.fillWidth: true
                    Layout.preferredHeight: Density.dp(50)
                    Layout.topMargin: flick.sideBySide ? 0 : Density.dp(8)
                    font.pixelSize: Density.dp(17)
                    leftPadding: Density.dp(14)
                    placeholderText: qsTr("Cari resepi, cth. Nasi Lemak")
                    placeholderTextColor: "#A8958A"
                    inputMethodHints: Qt.ImhNoPredictiveText
                    Accessible.name: qsTr("Cari resepi")
                }
                ButtonSkin {
                    objectName: "latestKuveroButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Density.dp(56)
                    text: qsTr("Kuvero Terkini")
                    onClicked: screen.view.latestKuveroButton_clickHandler()
                }
                ButtonSkin {
                    objectName: "allKuveroButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Density.dp(56)
                    text: qsTr("Semua Kuvero")
                    onClicked: screen.view.allKuveroButton_clickHandler()
                }
            }
        }
    }
    ScrollHint { flickable: flick }
}
