import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MyKuvero

// Draws the delete confirmation (`popup`, an AlertWithButton): modal, placed
// by its center(); a question, yes and no. Its own background is transparent.
FocusScope {
    id: root
    property QtObject popup
    focus: true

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
        Accessible.role: Accessible.Dialog
        Accessible.name: alertMessageText.text

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Density.dp(8)
            spacing: Density.dp(6)

            Text {
                id: alertMessageText
                objectName: "alertMessageText"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: qsTr("Padam Kuvero ini?")
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.Fit
                minimumPixelSize: Density.dp(10)
                font.pixelSize: Density.dp(15)
                font.bold: true
                color: "#3B2314"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Density.dp(6)
                LoginPageButtonSkin {
                    objectName: "btYes"
                    text: qsTr("Ya")
                    Layout.fillWidth: true
                    Layout.minimumWidth: Density.dp(21)
                    onClicked: if (root.popup) root.popup.btYes_clickHandler()
                }
                LoginPageButtonSkin {
                    id: btNo
                    objectName: "btNo"
                    text: qsTr("Tidak")
                    // Focused as the question opens: the reader speaks it.
                    Accessible.description: alertMessageText.text
                    focus: true
                    Layout.fillWidth: true
                    Layout.minimumWidth: Density.dp(21)
                    // The safe answer looks quieter.
                    topColor: "#8A7A6A"
                    bottomColor: "#5E5044"
                    onClicked: if (root.popup) root.popup.btNo_clickHandler()
                }
            }
        }
    }

    Component.onCompleted: btNo.forceActiveFocus()
}
