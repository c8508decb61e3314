import QtQuick
import QtQuick.Controls
import MyKuvero

// The layout of the two e-mail screens: heading, recipient, subject, message
// and the send button.
ViewFrame {
    id: screen
    property string heading: ""
    property string intro: ""

    Heading {
        id: top
        objectName: "faqLabel"
        text: screen.heading
        backName: "faqViewBackButton"
        onBack: screen.view.faqViewBackButton_clickHandler()
        Accessible.name: text
    }

    Flickable {
        id: scroller
        anchors.top: top.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentWidth: width
        contentHeight: form.height + Density.dp(24)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollHint { flickable: scroller }

        Column {
            id: form
            x: (parent.width - width) / 2
            y: Density.dp(12)
            width: Math.min(scroller.width - Density.dp(24), Density.dp(560))
            spacing: Density.dp(6)

            Text {
                textFormat: Text.PlainText
                width: parent.width
                visible: text !== ""
                text: screen.intro
                wrapMode: Text.WordWrap
                font.pixelSize: Density.dp(13)
                color: "#3B2314"
            }

            Text { text: qsTr("Kepada"); font.pixelSize: Density.dp(13); font.bold: true; color: "#3B2314" }
            TextInputHint {
                objectName: "recipientTi"
                width: parent.width
                input: screen.view ? screen.view.recipientTi : null
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                placeholderText: qsTr("alamat e-mel")
                Accessible.name: qsTr("Kepada")
            }

            Text { text: qsTr("Subjek"); font.pixelSize: Density.dp(13); font.bold: true; color: "#3B2314" }
            TextInputHint {
                objectName: "subjectTi"
                width: parent.width
                input: screen.view ? screen.view.subjectTi : null
                Accessible.name: qsTr("Subjek")
            }

            Text { text: qsTr("Mesej"); font.pixelSize: Density.dp(13); font.bold: true; color: "#3B2314" }
            TextArea {
                id: message
                objectName: "messageTa"
                textFormat: TextEdit.PlainText
                width: parent.width
                height: Math.max(Density.dp(120), scroller.height * 0.4, implicitHeight)
                wrapMode: TextEdit.Wrap
                text: screen.view ? screen.view.messageTa.text : ""
                onTextChanged: if (screen.view && screen.view.messageTa.text !== text) screen.view.messageTa.text = text
                Accessible.name: qsTr("Mesej")
                FocusRing {}
                background: Rectangle {
                    color: "white"
                    border.color: message.activeFocus ? "#C0392B" : "#D9C7B0"
                    radius: Density.dp(4)
                }
            }

        }
    }

    // The send button stays in view below the form.
    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: send.height + Density.dp(16)
        color: "#F6E7D3"
        Rectangle { width: parent.width; height: 1; color: "#E2C9AE" }
        ButtonSkin {
            id: send
            objectName: "sendEmailButton"
            text: qsTr("Hantar")
            x: form.x + form.width - width
            anchors.verticalCenter: parent.verticalCenter
            onClicked: screen.view.sendEmailButton_clickHandler()
        }
    }
}
