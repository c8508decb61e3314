import QtQuick
import QtQuick.Layouts
import MyKuvero

ViewFrame {
    id: screen
    objectName: "NewHomeView"

    Connections {
        target: screen.view
        function onSearchFocusReleased() {
            searchTI.focus = false
            Qt.inputMethod.hide()
        }
    }

    Rectangle {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Density.dp(56)
        color: "#8B1A1A"

        Text {
            anchors.left: parent.left
            anchors.leftMargin: Density.dp(14)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("MyKuvero")
            color: "white"
            font.pixelSize: Density.dp(19)
            font.bold: true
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

    Flickable {
        anchors.top: top.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: Math.max(height, content.implicitHeight + Density.dp(32))
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content
            width: Math.min(parent.width - Density.dp(40), Density.dp(480))
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(Density.dp(16), (parent.height - implicitHeight) / 3)
            spacing: Density.dp(14)

            Image {
                id: logo
                objectName: "logo"
                asynchronous: true
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(content.width * 0.5, Density.dp(200))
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
            TextInputHint {
                id: searchTI
                objectName: "searchTI"
                input: screen.view ? screen.view.searchTI : null
                Layout.fillWidth: true
                Layout.preferredHeight: Density.dp(50)
                Layout.topMargin: Density.dp(8)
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
