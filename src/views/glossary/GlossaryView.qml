import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MyKuvero

// The glossary: the entries of the page on show, a strip of page numbers and
// the paging buttons. A horizontal swipe over the entries pages like the
// previous and next buttons.
ViewFrame {
    id: screen
    objectName: "GlossaryView"

    Heading {
        id: heading
        anchors.top: parent.top
        text: qsTr("Glossary")
        backName: "glossaryPageBackButton"
        onBack: screen.view.glossaryPageBackButton_clickHandler()
    }

    Item {
        id: entries
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: paging.top

        // One column of rows on a phone, a grid of cards in the wide layout.
        GridView {
            id: list
            objectName: "list"
            readonly property int columns: Density.columns(width / Density.scale, 360)
            readonly property real gap: columns > 1 ? Density.dp(8) : 0
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Senarai Glossary")
            activeFocusOnTab: true
            keyNavigationEnabled: true
            anchors.fill: parent
            anchors.topMargin: Density.dp(4)
            anchors.leftMargin: gap
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: Math.floor(width / columns)
            cellHeight: Density.dp(72) + gap
            model: KuveroModelLocator.glossaryList
            delegate: GlossaryListItemRenderer {
                width: list.cellWidth - list.gap
                height: Density.dp(72)
                selected: screen.view ? index === screen.view.selectedIndex : false
                onTapped: function(index) { if (screen.view) screen.view.selectedIndex = index }
            }
            ScrollHint { flickable: list }
        }

        // One horizontal drag handler; vertical flicks keep scrolling the list.
        DragHandler {
            id: swipe
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            property point from
            property point to
            onActiveChanged: {
                if (active) {
                    from = centroid.scenePressPosition
                    to = centroid.scenePosition
                } else if (screen.view) {
                    screen.view.swipe_handler((to.x - from.x) / Density.scale, (to.y - from.y) / Density.scale)
                }
            }
            onCentroidChanged: if (active) to = centroid.scenePosition
        }
    }

    ButtonGroupSkin {
        id: paging
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: pagingColumn.implicitHeight + Density.dp(12)
        fillColor: "#F6E6D3"

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: "#E2C9AE"
        }

        // Where the width allows, or the window is short, the strip goes
        // beside the buttons, leaving the entries more room.
        GridLayout {
            id: pagingColumn
            readonly property bool oneRow: Density.pagingInOneRow(ViewStack.screenWidth, ViewStack.screenHeight)
            columns: oneRow ? 2 : 1
            anchors.centerIn: parent
            width: parent.width - Density.dp(16)
            rowSpacing: Density.dp(6)
            columnSpacing: Density.dp(10)

            ListView {
                id: list1
                objectName: "list1"
                Accessible.role: Accessible.PageTabList
                Accessible.name: qsTr("Halaman")
                activeFocusOnTab: true
                keyNavigationEnabled: true
                onActiveFocusChanged: {
                    const at = KuveroModelLocator.glossaryPageNumber - 1
                    if (activeFocus && at >= 0 && at < count)
                        currentIndex = at
                }
                visible: count > 0
                orientation: ListView.Horizontal
                Layout.preferredHeight: Density.dp(44)
                // Centred while the cells fit; scrolls when they do not.
                Layout.preferredWidth: Math.min(pagingColumn.width - (pagingColumn.oneRow ? buttons.width + pagingColumn.columnSpacing : 0),
                                                contentWidth)
                Layout.alignment: Qt.AlignHCenter
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: KuveroModelLocator.glossaryPaginationArray
                delegate: GlossaryPaginationItemRenderer {}
                function showCurrent() {
                    const at = KuveroModelLocator.glossaryPageNumber - 1
                    if (at >= 0 && at < count)
                        positionViewAtIndex(at, ListView.Contain)
                }
                onCountChanged: showCurrent()
                Component.onCompleted: showCurrent()
                Connections {
                    target: KuveroModelLocator
                    function onGlossaryPageNumberChanged() { list1.showCurrent() }
                }
            }

            Row {
                id: buttons
                Layout.alignment: Qt.AlignHCenter
                spacing: Density.dp(8)

                PaginationFirstButtonSkin {
                    id: first
                    objectName: "first"
                    Accessible.name: qsTr("Halaman pertama")
                    enabled: screen.view ? screen.view.canPageBack : false
                    onClicked: screen.view.first_clickHandler()
                }
                PaginationPrevButton {
                    id: bck
                    objectName: "bck"
                    Accessible.name: qsTr("Halaman sebelum")
                    enabled: screen.view ? screen.view.canPageBack : false
                    onClicked: screen.view.bk_clickHandler()
                }
                Label {
                    id: pageIndexlabel
                    objectName: "pageIndexlabel"
                    textFormat: Text.PlainText
                    Accessible.name: qsTr("Halaman %1").arg(text)
                    TabStop { name: parent.Accessible.name; visible: parent.text !== "" }
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(implicitWidth, Density.dp(64))
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.view ? screen.view.pageIndexlabel : ""
                    color: "#5A1010"
                    font.pixelSize: Density.dp(15)
                    font.bold: true
                }
                PaginationNextButton {
                    id: nxt
                    objectName: "nxt"
                    Accessible.name: qsTr("Halaman seterusnya")
                    enabled: screen.view ? screen.view.canPageForward : false
                    onClicked: screen.view.nxt_clickHandler()
                }
                PaginationLastButton {
                    id: last
                    objectName: "last"
                    Accessible.name: qsTr("Halaman terakhir")
                    enabled: screen.view ? screen.view.canPageForward : false
                    onClicked: screen.view.last_clickHandler()
                }
            }
        }
    }
}
