import QtQuick
import MyKuvero

// One glossary entry row: thumbnail, term, a line of description, the author.
// States: normal, hovered, selected.
Item {
    id: row
    required property var modelData
    required property int index
    property bool selected: false
    signal tapped(int index)

    implicitHeight: Density.dp(72)

    GlossaryListItemRendererLogic {
        id: logic
        data: row.modelData
    }

    state: row.selected ? "selected" : (hover.hovered ? "hovered" : "normal")
    states: [
        State { name: "normal"; PropertyChanges { target: face; color: "#FFFFFF" } },
        State { name: "hovered"; PropertyChanges { target: face; color: "#FBEFE0" } },
        State { name: "selected"; PropertyChanges { target: face; color: "#F4D9C2" } }
    ]

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.leftMargin: Density.dp(8)
        anchors.rightMargin: Density.dp(8)
        anchors.topMargin: Density.dp(4)
        anchors.bottomMargin: Density.dp(4)
        radius: Density.dp(8)
        border.color: "#EAD7C3"
        border.width: 1

        Rectangle {
            id: imgBC
            objectName: "imgBC"
            visible: logic.controlsVisible
            anchors.left: parent.left
            anchors.leftMargin: Density.dp(8)
            anchors.verticalCenter: parent.verticalCenter
            width: Density.dp(52)
            height: width
            radius: Density.dp(6)
            color: "#FFFFFF"
            border.color: "#C9A98A"
            border.width: 1

            RemoteImage {
                id: imgGlossary
                objectName: "imgGlossary"
                Accessible.role: Accessible.Graphic
                Accessible.name: logic.lbGlossaryName
                anchors.fill: parent
                anchors.margins: 2
                source: logic.imgGlossary
            }
        }

        Column {
            anchors.left: imgBC.right
            anchors.leftMargin: Density.dp(10)
            anchors.right: parent.right
            anchors.rightMargin: Density.dp(10)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Density.dp(1)

            Text {
                id: lbGlossaryName
                objectName: "lbGlossaryName"
                textFormat: Text.PlainText
                Accessible.name: text
                visible: logic.controlsVisible
                width: parent.width
                text: logic.lbGlossaryName
                color: "#5A1010"
                font.pixelSize: Density.dp(16)
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                id: lbGlossaryDiscrip
                objectName: "lbGlossaryDiscrip"
                Accessible.name: text
                visible: logic.controlsVisible
                width: parent.width
                text: logic.lbGlossaryDiscrip
                color: "#4A3B30"
                font.pixelSize: Density.dp(13)
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                id: lbGlossaryAuthor
                objectName: "lbGlossaryAuthor"
                textFormat: Text.PlainText
                Accessible.name: text
                visible: logic.controlsVisible && text !== ""
                width: parent.width
                text: logic.lbGlossaryAuthor
                color: "#725A48"
                font.pixelSize: Density.dp(12)
                font.italic: true
                elide: Text.ElideRight
            }
        }
    }

    HoverHandler { id: hover }
    TapHandler {
        onTapped: row.tapped(row.index)
    }
    // The list is the Tab stop; its current row holds the focus.
    KeyAction {
        objectName: "rowKey"
        anchors.margins: Density.dp(4)
        anchors.leftMargin: Density.dp(8)
        anchors.rightMargin: Density.dp(8)
        role: Accessible.ListItem
        name: logic.lbGlossaryName
        description: logic.lbGlossaryDiscrip + (logic.lbGlossaryAuthor !== "" ? qsTr(" (oleh %1)").arg(logic.lbGlossaryAuthor) : "")
        visible: logic.controlsVisible
        tabStop: false
        focus: row.ListView.isCurrentItem || row.GridView.isCurrentItem
        tabScope: row.ListView.view || row.GridView.view
        onActivated: row.tapped(row.index)
    }
}
