import QtQuick
import MyKuvero

ViewFrame {
    id: screen
    objectName: "ListOfRecipesView"

    SwipeArea {
        onSwipedLeft: screen.view.swipeLeft_handler()
        onSwipedRight: screen.view.swipeRight_handler()
    }

    Heading {
        id: heading
        text: qsTr("Semua Kuvero")
        backName: "listOfKuveroPageBackButton"
        onBack: screen.view.listOfKuveroPageBackButton_clickHandler()
    }
    RecipeList {
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: paging.top
        view: screen.view
        model: screen.view ? screen.view.recipes : null
        emptyText: qsTr("Tiada Kuvero di halaman ini.")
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
