import QtQuick
import QtQuick.Controls
import MyKuvero

Item {
    id: root
    property QtObject popup

    MouseArea { anchors.fill: parent }

    Rectangle {
        objectName: "background"
        x: root.popup ? Density.dp(root.popup.x) : 0
        y: root.popup ? Density.dp(root.popup.y) : 0
        width: root.popup ? Density.dp(root.popup.width) : 0
        height: root.popup ? Density.dp(root.popup.height) : 0
        radius: Density.dp(8)
        color: "#FFFDF8"
        border.color: "#8B1A1A"

        Column {
            anchors.centerIn: parent
            spacing: Density.dp(6)
            Text {
                objectName: "alertMessageText"
                text: qsTr("Padam Kuvero ini?")
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Row {
                spacing: Density.dp(8)
                anchors.horizontalCenter: parent.horizontalCenter
                Button { objectName: "btYes"; text: qsTr("Ya"); Accessible.name: text; onClicked: root.popup.btYes_clickHandler() }
                Button { objectName: "btNo"; text: qsTr("Tidak"); Accessible.name: text; onClicked: root.popup.btNo_clickHandler() }
            }
        }
    }
}
