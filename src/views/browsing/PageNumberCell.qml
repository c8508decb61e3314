import QtQuick
import MyKuvero

// One numbered cell of a PageStrip. `logic` gives pagesLabel,
// pagesLabelVisible, current and pagesLabel_clickHandler(); only a tap on
// the number acts.
Item {
    id: cell
    property QtObject logic
    readonly property bool current: logic ? logic.current : false
    width: Math.max(Density.dp(42), label.implicitWidth + Density.dp(20))
    height: ListView.view ? ListView.view.height : Density.dp(42)

    Rectangle {
        anchors.fill: parent
        anchors.margins: Density.dp(2)
        radius: height / 2
        visible: label.visible
        color: cell.current ? "#8B1A1A" : "white"
        border.color: cell.current ? "#650203" : "#D9C7B0"
        border.width: Density.dp(1)
    }
    Text {
        id: label
        objectName: "pagesLabel"
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.margins: Density.dp(4)
        text: cell.logic ? cell.logic.pagesLabel : ""
        visible: cell.logic ? cell.logic.pagesLabelVisible : false
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Density.dp(15)
        font.bold: cell.current
        color: cell.current ? "white" : "#8B1A1A"
        Accessible.name: qsTr("Halaman %1").arg(text)
        TapHandler {
            onTapped: if (cell.logic) cell.logic.pagesLabel_clickHandler()
        }
        // The strip is the Tab stop; its current cell holds the focus.
        KeyAction {
            objectName: "cellKey"
            name: qsTr("Halaman %1").arg(label.text)
            description: cell.current ? qsTr("halaman semasa") : ""
            tabStop: false
            focus: cell.ListView.isCurrentItem
            tabScope: cell.ListView.view
            onActivated: if (cell.logic) cell.logic.pagesLabel_clickHandler()
        }
    }
}
