import QtQuick
import MyKuvero

ViewFrame {
    id: screen
    objectName: "ListOfRecipesView"

    Heading {
        id: heading
        text: qsTr("Semua Kuvero")
        backName: "listOfKuveroPageBackButton"
        onBack: screen.view.listOfKuveroPageBackButton_clickHandler()
    }
    // Swipes over the recipes turn the page; the page strip keeps its own
    // horizontal scrolling.
    Item {
        anchors.top: heading.bottom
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
        cell: PaginationItemRenderer {}
    }
}
