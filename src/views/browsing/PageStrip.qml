import QtQuick
import MyKuvero

// The strip of page numbers under a paged list: a horizontal list of
// numbered cells that keeps the cell of the page on show in sight.
ListView {
    id: strip
    objectName: "list1"
    property int currentPage: 0
    orientation: ListView.Horizontal
    spacing: Density.dp(6)
    implicitHeight: Density.dp(42)
    clip: true
    reuseItems: true
    cacheBuffer: Density.dp(240)
    boundsBehavior: Flickable.StopAtBounds
    Accessible.name: qsTr("Halaman")
    Accessible.role: Accessible.List
    // One Tab stop, entered at the page on show: Left and Right move along
    // the cells, Return opens one.
    activeFocusOnTab: true
    keyNavigationEnabled: true
    onActiveFocusChanged: if (activeFocus && currentPage >= 1 && currentPage <= count) currentIndex = currentPage - 1

    function keepCurrentInView() {
        if (currentPage >= 1 && currentPage <= count)
            positionViewAtIndex(currentPage - 1, ListView.Center)
    }
    onCountChanged: keepCurrentInView()
    onCurrentPageChanged: keepCurrentInView()
    onWidthChanged: keepCurrentInView()
    Component.onCompleted: keepCurrentInView()
}
