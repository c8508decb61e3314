import QtQuick
import MyKuvero

// The recipe row: picture, name, two lines of description and the author
// link. A tap on the author's name opens the author's recipes first; the
// row's tap then reaches the list, which ignores a tap the link has taken.
Item {
    id: row
    required property var modelData
    required property int index
    property alias logic: logic
    width: GridView.view ? GridView.view.cellWidth : Density.dp(320)
    height: Density.dp(104)

    KuveroListItemRendererLogic {
        id: logic
        data: row.modelData
    }

    Rectangle {
        id: card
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
            width: Density.dp(84)
            height: Density.dp(84)
            radius: Density.dp(6)
            color: "transparent"
            border.color: "#D9C7B0"
            border.width: Density.dp(1)
            visible: logic.shown
            RemoteImage {
                id: imgKuvero
                objectName: "imgKuvero"
                anchors.fill: parent
                anchors.margins: Density.dp(2)
                source: logic.imgKuveroSource
                Accessible.role: Accessible.Graphic
                Accessible.name: logic.lbKuveroName
            }
        }

        Column {
            anchors.left: imgBC.right
            anchors.leftMargin: Density.dp(10)
            anchors.right: parent.right
            anchors.rightMargin: Density.dp(10)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Density.dp(3)

            Text {
                id: lbKuveroName
                objectName: "lbKuveroName"
                textFormat: Text.PlainText
                width: parent.width
                visible: logic.shown
                text: logic.lbKuveroName
                font.pixelSize: Density.dp(16)
                font.bold: true
                color: "#3B1F12"
                elide: Text.ElideRight
                Accessible.name: text
            }
            Text {
                id: lbKuveroDiscrip
                objectName: "lbKuveroDiscrip"
                textFormat: Text.PlainText
                width: parent.width
                visible: logic.shown
                text: logic.lbKuveroDiscrip
                font.pixelSize: Density.dp(13)
                color: "#6B5647"
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.name: text
            }
            Row {
                spacing: Density.dp(4)
                visible: logic.shown && logic.lbKuveroAuthor !== ""
                Text {
                    text: qsTr("oleh")
                    font.pixelSize: Density.dp(13)
                    color: "#6B5647"
                }
                Text {
                    id: lbKuveroAuthor
                    objectName: "lbKuveroAuthor"
                    textFormat: Text.PlainText
                    text: logic.lbKuveroAuthor
                    font.pixelSize: Density.dp(13)
                    font.bold: true
                    font.underline: true
                    color: "#C0392B"
                    Accessible.name: text
                    KeyAction {
                        id: authorKey
                        objectName: "authorKey"
                        anchors.margins: -Density.dp(2)
                        role: Accessible.Link
                        name: lbKuveroAuthor.text
                        description: qsTr("Semua kuvero daripada ahli ini")
                        tabStop: false
                        tabPrevious: rowKey
                        tabScope: row.ListView.view || row.GridView.view
                        onActivated: row.open(true)
                    }
                }
            }
        }
    }

    // One handler for the whole row, so the author link always runs before
    // the list's tap handling. The row sits in a list whose `view` is the
    // screen (RecipeList, a grid). Everything the second step needs is taken first:
    // the author link may push a screen that discards this row at once.
    // The link's target is a little larger than its text, for a finger.
    TapHandler {
        id: tap
        onTapped: (eventPoint) => {
            const slack = Density.dp(8)
            const p = row.mapToItem(lbKuveroAuthor, eventPoint.position.x, eventPoint.position.y)
            row.open(lbKuveroAuthor.visible && lbKuveroAuthor.parent.visible
                     && p.x >= -slack && p.x <= lbKuveroAuthor.width + slack
                     && p.y >= -slack && p.y <= lbKuveroAuthor.height + slack)
        }
    }
    // A tap, or Return on the row or on its author link.
    function open(author) {
        const list = row.ListView.view || row.GridView.view
        const screen = list ? list.view : null
        const index = row.index
        if (author)
            logic.lbKuveroAuthor_clickHandler()
        if (screen)
            screen.list_clickHandler(index)
    }
    // The list is the Tab stop; its current row holds the focus. Tab goes on
    // to the row's author link, then out of the list.
    KeyAction {
        id: rowKey
        objectName: "rowKey"
        anchors.leftMargin: Density.dp(8)
        anchors.rightMargin: Density.dp(8)
        role: Accessible.ListItem
        name: logic.lbKuveroName
        description: (logic.lbKuveroAuthor !== "" ? qsTr("oleh %1. ").arg(logic.lbKuveroAuthor) : "") + logic.lbKuveroDiscrip
        visible: logic.shown
        tabStop: false
        focus: row.ListView.isCurrentItem || row.GridView.isCurrentItem
        tabNext: authorKey
        tabScope: row.ListView.view || row.GridView.view
        onActivated: row.open(false)
    }
}
