import QtQuick
import MyKuvero

// A category row: thumbnail and name. A tap anywhere searches recipes by
// the name; the spinner turns inside this row meanwhile.
Item {
    id: row
    required property var modelData
    required property int index
    property alias logic: logic
    width: GridView.view ? GridView.view.cellWidth : Density.dp(320)
    height: Density.dp(76)
    z: logic.busyVisible ? 1 : 0

    CategoryListItemRendererLogic {
        id: logic
        data: row.modelData
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: Density.dp(8)
        anchors.rightMargin: Density.dp(8)
        radius: Density.dp(8)
        color: tap.pressed ? "#FBEFE0" : "white"
        border.color: "#EAD9C3"
        border.width: Density.dp(1)

        Rectangle {
            id: imgBC
            objectName: "imgBC"
            anchors.left: parent.left
            anchors.leftMargin: Density.dp(8)
            anchors.verticalCenter: parent.verticalCenter
            width: Density.dp(60)
            height: Density.dp(60)
            radius: Density.dp(6)
            color: "transparent"
            border.color: "#D9C7B0"
            border.width: Density.dp(1)
            visible: logic.shown
            RemoteImage {
                objectName: "imgKuvero"
                anchors.fill: parent
                anchors.margins: Density.dp(2)
                source: logic.imgKuveroSource
                Accessible.role: Accessible.Graphic
                Accessible.name: logic.categoryName
            }
        }
        Text {
            objectName: "categoryName"
            textFormat: Text.PlainText
            anchors.left: imgBC.right
            anchors.leftMargin: Density.dp(14)
            anchors.right: chevron.left
            anchors.rightMargin: Density.dp(8)
            anchors.verticalCenter: parent.verticalCenter
            visible: logic.shown
            text: logic.categoryName
            font.pixelSize: Density.dp(17)
            font.bold: true
            color: "#3B1F12"
            elide: Text.ElideRight
            Accessible.name: text
        }
        Text {
            id: chevron
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: Density.dp(14)
            anchors.verticalCenter: parent.verticalCenter
            text: "\u203A"
            font.pixelSize: Density.dp(28)
            color: "#C0392B"
        }
    }

    // Within the row, so the list's edge does not cut it.
    BusySpinner {
        objectName: "rowBusySpinner"
        visible: logic.busyVisible
        width: Math.min(Density.dp(100), row.height)
        height: width
    }

    TapHandler {
        id: tap
        onTapped: logic.clickHandler()
    }
    // The list is the Tab stop; its current row holds the focus.
    KeyAction {
        objectName: "rowKey"
        anchors.leftMargin: Density.dp(8)
        anchors.rightMargin: Density.dp(8)
        role: Accessible.ListItem
        name: logic.categoryName
        visible: logic.shown
        tabStop: false
        focus: row.ListView.isCurrentItem || row.GridView.isCurrentItem
        tabScope: row.ListView.view || row.GridView.view
        onActivated: logic.clickHandler()
    }
}
