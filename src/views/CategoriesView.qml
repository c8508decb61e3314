import QtQuick
import QtQuick.Controls
import MyKuvero

ViewFrame {
    id: screen
    objectName: "CategoriesView"

    Heading {
        id: categoriesLabel
        objectName: "categoriesLabel"
        text: qsTr("Kategori Resepi")
        backName: "categoriesViewBackButton"
        onBack: screen.view.categoriesViewBackButton_clickHandler()
        Accessible.name: text
    }
    ListView {
        objectName: "categoriesList"
        anchors.top: categoriesLabel.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        topMargin: Density.dp(8)
        bottomMargin: Density.dp(8)
        spacing: Density.dp(8)
        clip: true
        reuseItems: true
        // All twenty rows stay built, so a row that scrolls away keeps its
        // spinner and its request.
        cacheBuffer: Density.dp(1800)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: screen.view ? screen.view.categories : null
        delegate: CategoryListItemRenderer {}
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Kategori Resepi")
    }
}
