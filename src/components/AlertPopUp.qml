import QtQuick
import QtQuick.Controls
import MyKuvero

// Draws one AlertPopUp: modal over the screen, placed by its center().
Item {
    id: root
    property QtObject popup

    MouseArea { anchors.fill: parent } // modal: nothing beneath takes input

    Rectangle {
        objectName: "background"
        x: root.popup ? Density.dp(root.popup.x) : 0
        y: root.popup ? Density.dp(root.popup.y) : 0
        width: root.popup ? Density.dp(root.popup.width) : 0
        height: root.popup ? Density.dp(root.popup.height) : 0
        radius: Density.dp(8)
        color: "#FFFDF8"
        border.color: "#8B1A1A"
        border.width: Density.dp(2)

        Column {
            objectName: "mainVGroup"
            anchors.fill: parent
            anchors.margins: Density.dp(10)
            spacing: Density.dp(8)

            Text {
                objectName: "alertMessageText"
                width: parent.width
                height: parent.height - okButton.height - parent.spacing
                text: root.popup ? root.popup.message : ""
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Density.dp(14)
                color: "#3B2314"
            }
            Button {
                id: okButton
                objectName: "button1"
                text: qsTr("OK")
                Accessible.name: text
                anchors.horizontalCenter: parent.horizontalCenter
                onClicked: if (root.popup) root.popup.button1_clickHandler()
            }
        }
    }
}
