import QtQuick
import MyKuvero

ViewFrame {
    id: screen
    objectName: "SearchResultView"

    Heading {
        id: heading
        text: qsTr("Hasil Carian")
        backName: "latestKuveroPageBackButton"
        onBack: screen.view.latestKuveroPageBackButton_clickHandler()
    }
    Text {
        id: searchStringLabel
        objectName: "searchStringLabel"
        textFormat: Text.PlainText
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        topPadding: Density.dp(10)
        leftPadding: Density.dp(14)
        rightPadding: Density.dp(14)
        bottomPadding: Density.dp(2)
        text: screen.view ? screen.view.searchStringLabel : ""
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: Density.dp(15)
        font.bold: true
        color: "#5A1010"
        Accessible.name: text
        TabStop { name: parent.text }
    }
    // Swipes over the recipes turn the page; the page strip keeps its own
    // horizontal scrolling.
    Item {
        anchors.top: searchStringLabel.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: paging.top

        RecipeList {
            anchors.fill: parent
            view: screen.view
            model: screen.view ? screen.view.recipes : null
            emptyText: qsTr("Tiada Kuvero di halaman ini.")
        }

        SwipeArea {
            onSwipedLeft: screen.view.swipeLeft_handler()
            onSwipedRight: screen.view.swipeRight_handler()
        }
    }
    PagingBar {
        id: paging
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        view: screen.view
        cell: SearchResultPaginationRenderer {}
    }
}
