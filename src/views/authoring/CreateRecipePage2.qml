import QtQuick
import MyKuvero

RecipeLinesPage {
    id: screen
    objectName: "CreateRecipePage2"
    title: qsTr("Bahan dan Arahan")
    backName: "createRecipePage2BackButton"
    onBack: screen.view.createRecipePage2BackButton_clickHandler()
}
