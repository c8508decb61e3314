import QtQuick
import MyKuvero

RecipeLinesPage {
    id: screen
    objectName: "EditRecipe2"
    title: qsTr("Ubah Bahan dan Arahan")
    backName: "editPage2BackButton"
    onBack: screen.view.editPage2BackButton_clickHandler()
}
