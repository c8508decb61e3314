import QtQuick
import MyKuvero

// One page-number cell. Only a tap on the label pages; the rim around it
// does nothing. States: normal, hovered, selected (the page on show).
Item {
    id: cell
    required property var modelData
    objectName: "glossaryPage" + modelData
    implicitWidth: Density.dp(40)
    implicitHeight: Density.dp(44)

    GlossaryPaginationItemRendererLogic {
        id: logic
        data: cell.modelData
    }

    state: logic.selected ? "selected" : (hover.hovered ? "hovered" : "normal")
    states: [
        State { name: "normal"; PropertyChanges { target: face; color: "#FFFFFF"; border.color: "#D9B99A" }
                                PropertyChanges { target: pagesLabel; color: "#8B1A1A" } },
        State { name: "hovered"; PropertyChanges { target: face; color: "#FBEFE0"; border.color: "#C9A98A" }
                                 PropertyChanges { target: pagesLabel; color: "#8B1A1A" } },
        State { name: "selected"; PropertyChanges { target: face; color: "#8B1A1A"; border.color: "#650203" }
                                  PropertyChanges { target: pagesLabel; color: "#FFFFFF" } }
    ]

    Item {
        id: pagesHgroup
        objectName: "pagesHgroup"
        anchors.fill: parent
        anchors.margins: Density.dp(3)

        Rectangle {
            id: face
            anchors.fill: parent
            radius: Density.dp(6)
            border.width: 1
        }
        Text {
            id: pagesLabel
            objectName: "pagesLabel"
            textFormat: Text.PlainText
            anchors.fill: parent
            text: logic.pagesLabel
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Density.dp(15)
            font.bold: logic.selected
            Accessible.name: qsTr("Halaman %1").arg(text)

            TapHandler {
                onTapped: logic.pagesLabel_clickHandler()
            }
            // The strip is the Tab stop; its current cell holds the focus.
            KeyAction {
                objectName: "cellKey"
                name: qsTr("Halaman %1").arg(pagesLabel.text)
                description: logic.selected ? qsTr("halaman semasa") : ""
                tabStop: false
                focus: cell.ListView.isCurrentItem
                tabScope: cell.ListView.view
                onActivated: logic.pagesLabel_clickHandler()
            }
        }
    }

    HoverHandler { id: hover }
}
