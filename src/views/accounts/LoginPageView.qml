import QtQuick
import QtQuick.Controls
import MyKuvero

ViewFrame {
    id: screen
    objectName: "LoginPageView"

    Heading {
        id: heading
        text: qsTr("Masuk")
        backName: "loginPageBackButton"
        onBack: screen.view.loginPageBackButton_clickHandler()
    }

    Flickable {
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: form.height + Density.dp(32)
        clip: true

        Column {
            id: form
            y: Density.dp(16)
            width: Math.min(parent.width - Density.dp(32), Density.dp(420))
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Density.dp(12)

            Image {
                source: "qrc:/qt/qml/MyKuvero/assets/logo.svg"
                sourceSize.height: Density.dp(72)
                anchors.horizontalCenter: parent.horizontalCenter
                Accessible.ignored: true
            }
            TextInputHint {
                objectName: "userNameTextInput"
                input: screen.view.userNameTextInput
                width: parent.width
                font.pixelSize: Density.dp(16)
            }
            TextInputHint {
                objectName: "passwordTextInput"
                input: screen.view.passwordTextInput
                width: parent.width
                font.pixelSize: Density.dp(16)
                onAccepted: screen.view.appLogin_clickHandler()
            }
            Text {
                objectName: "faultLabel"
                Accessible.name: text
                Announcement {}
                text: screen.view.faultLabel
                textFormat: Text.PlainText
                visible: text !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                color: "#C0392B"
                font.pixelSize: Density.dp(14)
                font.bold: true
            }
            Row {
                spacing: Density.dp(10)
                anchors.horizontalCenter: parent.horizontalCenter
                LoginPageButtonSkin {
                    objectName: "loginButton"
                    text: qsTr("Masuk")
                    width: (form.width - Density.dp(10)) / 2
                    onClicked: screen.view.appLogin_clickHandler()
                }
                LoginPageButtonSkin {
                    objectName: "registerButton"
                    text: qsTr("Daftar")
                    width: (form.width - Density.dp(10)) / 2
                    onClicked: screen.view.registerButton_clickHandler()
                }
            }
            Text {
                text: qsTr("atau")
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#7A5C45"
                font.pixelSize: Density.dp(13)
            }
            // The social network's sign-in picture: its mark and a label.
            AbstractButton {
                id: social
                objectName: "facebookLoginButton"
                Accessible.name: qsTr("Masuk dengan Facebook")
                width: parent.width
                height: Density.dp(44)
                onClicked: screen.view.facebookLoginButton_clickHandler()
                Accessible.onPressAction: clicked()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing {}
                background: Rectangle {
                    radius: Density.dp(6)
                    color: social.down ? "#2D4373" : "#3B5998"
                }
                contentItem: Item {
                    Rectangle {
                        id: mark
                        width: Density.dp(26)
                        height: width
                        radius: Density.dp(4)
                        color: "white"
                        anchors.left: parent.left
                        anchors.leftMargin: Density.dp(10)
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: Density.dp(2)
                            text: "f"
                            color: "#3B5998"
                            font.pixelSize: Density.dp(22)
                            font.bold: true
                        }
                    }
                    Text {
                        anchors.left: mark.right
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Masuk dengan Facebook")
                        color: "white"
                        font.pixelSize: Density.dp(15)
                        font.bold: true
                    }
                }
            }
        }
    }
}
