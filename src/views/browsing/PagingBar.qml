import QtQuick
import QtQuick.Layouts
import MyKuvero

// Under a paged list: the page strip, then first / previous, the page
// label, next / last. `view` is a paged recipe screen; `cell` the strip's
// cell component.
ButtonGroupSkin {
    id: bar
    property QtObject view
    property alias cell: strip.delegate
    fillColor: "#F6E7D3"
    implicitHeight: column.implicitHeight + Density.dp(12)
    height: implicitHeight

    // The buttons stay together under the list on a wide window; where the
    // width allows, or the window is short, the strip goes beside them,
    // leaving the list more room.
    GridLayout {
        id: column
        readonly property bool oneRow: Density.pagingInOneRow(ViewStack.screenWidth, ViewStack.screenHeight)
        columns: oneRow ? 2 : 1
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: Density.dp(6)
        width: Math.min(parent.width - Density.dp(12), Density.dp(oneRow ? 900 : 640))
        rowSpacing: Density.dp(6)
        columnSpacing: Density.dp(10)

        PageStrip {
            id: strip
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            visible: count > 0
            model: bar.view ? bar.view.pageNumbers : null
            currentPage: bar.view ? bar.view.pageNumber : 0
        }
        RowLayout {
            Layout.fillWidth: !column.oneRow
            spacing: Density.dp(6)
            PaginationFirstButtonSkin {
                objectName: "first"
                Accessible.name: qsTr("Halaman pertama")
                enabled: bar.view ? bar.view.canMoveBack : false
                onClicked: bar.view.first_clickHandler()
            }
            PaginationPrevButton {
                objectName: "bck"
                Accessible.name: qsTr("Halaman sebelum")
                enabled: bar.view ? bar.view.canMoveBack : false
                onClicked: bar.view.bck_clickHandler()
            }
            Text {
                objectName: "pageIndexlabel"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.minimumWidth: Density.dp(56)
                horizontalAlignment: Text.AlignHCenter
                text: bar.view ? bar.view.pageIndexlabel : ""
                font.pixelSize: Density.dp(16)
                font.bold: true
                color: "#5A1010"
                Accessible.name: qsTr("Halaman %1").arg(text)
                TabStop { name: parent.Accessible.name; visible: parent.text !== "" }
            }
            PaginationNextButton {
                objectName: "nxt"
                Accessible.name: qsTr("Halaman seterusnya")
                enabled: bar.view ? bar.view.canMoveForward : false
                onClicked: bar.view.nxt_clickHandler()
            }
            PaginationLastButton {
                objectName: "last"
                Accessible.name: qsTr("Halaman terakhir")
                enabled: bar.view ? bar.view.canMoveForward : false
                onClicked: bar.view.last_clickHandler()
            }
        }
    }
}
