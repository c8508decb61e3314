import QtQuick
import QtQuick.Controls
import MyKuvero

// Draws one AlertPopUp (`popup`): modal over everything beneath it, placed by
// its center(). Its own background is fully transparent.
FocusScope {
    id: root
    property QtObject popup
    focus: true

    // Modal: no press, hover or wheel reaches the screens beneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => { wheel.accepted = true }
    }

    // A soft shadow lifts the pop-up off the screen beneath.
    Rectangle {
        x: box.x + Density.dp(2)
        y: box.y + Density.dp(4)
        width: box.width
        height: box.height
        radius: box.radius
        color: "#3B2314"
        opacity: 0.28
    }

    Rectangle {
        id: box
        objectName: "background"
        x: root.popup ? Density.dp(root.popup.x) : 0
        y: root.popup ? Density.dp(root.popup.y) : 0
        width: root.popup ? Density.dp(root.popup.width) : 0
        height: root.popup ? Density.dp(root.popup.height) : 0
        radius: Density.dp(10)
        color: "#FFF8EE"
        border.color: "#8B1A1A"
        border.width: Density.dp(2)
        clip: true

        Accessible.role: Accessible.AlertMessage
        Accessible.name: alertMessageText.text

        // A saffron band across the top, under the rounded border.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: box.border.width
            height: Density.dp(6)
            radius: box.radius
            color: "#F2A516"
        }

        Column {
            objectName: "mainVGroup"
            anchors.fill: parent
            anchors.margins: Density.dp(12)
            anchors.topMargin: Density.dp(16)
            spacing: Density.dp(8)

            Text {
                id: alertMessageText
                objectName: "alertMessageText"
                width: parent.width
                height: parent.height - okButton.height - parent.spacing
                text: root.popup ? root.popup.message : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.VerticalFit
                minimumPixelSize: Density.dp(10)
                font.pixelSize: Density.dp(15)
                color: "#3B2314"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            LoginPageButtonSkin {
                id: okButton
                objectName: "button1"
                text: qsTr("OK")
                // Focused as the pop-up opens: the reader speaks the message.
                Accessible.description: alertMessageText.text
                focus: true
                width: Math.min(parent.width, Density.dp(110))
                anchors.horizontalCenter: parent.horizontalCenter
                onClicked: if (root.popup) root.popup.button1_clickHandler()
            }
        }
    }

    Component.onCompleted: okButton.forceActiveFocus()
}
