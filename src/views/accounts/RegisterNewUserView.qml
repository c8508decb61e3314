import QtQuick
import QtQuick.Controls
import MyKuvero

ViewFrame {
    id: screen
    objectName: "RegisterNewUserView"

    Heading {
        id: heading
        text: qsTr("Daftar")
        backName: "registerUserPageBackButton"
        onBack: screen.view.registerUserPageBackButton_clickHandler()
    }

    Flickable {
        objectName: "registerForm"
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: form.height + Density.dp(32)
        clip: true

        Column {
            id: form
            y: Density.dp(14)
            width: Math.min(parent.width - Density.dp(32), Density.dp(420))
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Density.dp(10)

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
            }
            TextInputHint {
                objectName: "verifyPasswordTextInput"
                input: screen.view.verifyPasswordTextInput
                width: parent.width
                font.pixelSize: Density.dp(16)
            }
            TextInputHint {
                objectName: "emailTextInput"
                input: screen.view.emailTextInput
                width: parent.width
                font.pixelSize: Density.dp(16)
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            }
            TextInputHint {
                objectName: "employementTextInput"
                input: screen.view.employementTextInput
                width: parent.width
                font.pixelSize: Density.dp(16)
            }
            TextInputHint {
                objectName: "residenceTextInput"
                input: screen.view.residenceTextInput
                width: parent.width
                font.pixelSize: Density.dp(16)
            }
            Column {
                width: parent.width
                spacing: Density.dp(4)
                Text {
                    text: qsTr("Tarikh lahir")
                    color: "#7A5C45"
                    font.pixelSize: Density.dp(13)
                }
                // Filled only from the call-out's spinner, never typed.
                TextInputHint {
                    id: dob
                    objectName: "calloutTI"
                    input: screen.view.calloutTI
                    Accessible.name: qsTr("Tarikh lahir")
                    readOnly: true
                    placeholderText: qsTr("Pilih tarikh")
                    width: parent.width
                    font.pixelSize: Density.dp(16)
                    onActiveFocusChanged: if (activeFocus && !dobCallout.keepClosed) screen.view.calloutTI_focusInHandler()
                    TapHandler { onTapped: screen.view.calloutTI_focusInHandler() }

                    BirthdayCallout {
                        id: dobCallout
                        objectName: "callout"
                        logic: screen.view.callout
                        onChosen: (year, month, day) => screen.view.chooseDate(year, month, day)
                    }
                }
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
            LoginPageButtonSkin {
                objectName: "signUpButton"
                text: qsTr("Daftar")
                width: parent.width
                onClicked: screen.view.signUpButton_clickHandler()
            }
        }
    }
}
