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
    // One column of rows on a phone, a grid of cards in the wide layout.
    GridView {
        id: list
        objectName: "categoriesList"
        readonly property int columns: Density.columns(width / Density.scale, 300)
        anchors.top: categoriesLabel.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        topMargin: Density.dp(8)
        bottomMargin: Density.dp(8)
        cellWidth: Math.floor(width / columns)
        cellHeight: Density.dp(76 + 8)
        clip: true
        reuseItems: true
        // All twenty rows stay built, so a row that scrolls away keeps its
        // spinner and its request.
        cacheBuffer: Density.dp(1800)
        boundsBehavior: Flickable.StopAtBounds
        ScrollHint { flickable: list }
        model: screen.view ? screen.view.categories : null
        delegate: CategoryListItemRenderer {
            width: list.cellWidth
            height: Density.dp(76)
        }
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Kategori Resepi")
        activeFocusOnTab: true
        keyNavigationEnabled: true
    }
}
