import QtQuick
import QtQuick.Controls
import MyKuvero

ViewFrame {
    id: screen
    objectName: "LoginUserView"

    // No back button: the user leaves by the bottom bar or by signing out.
    Heading {
        id: heading
        text: qsTr("Saya Kuvero")
    }

    Column {
        id: top
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Density.dp(12)
        spacing: Density.dp(10)

        Text {
            objectName: "userLoginLabel"
            Accessible.name: text
            TabStop { name: parent.text }
            text: screen.view.userLoginLabel
            textFormat: Text.PlainText
            width: parent.width
            elide: Text.ElideRight
            color: "#3B2314"
            font.pixelSize: Density.dp(18)
            font.bold: true
        }
        Row {
            spacing: Density.dp(10)
            ButtonSkin {
                objectName: "createRecipeButton"
                text: qsTr("Cipta Kuvero")
                picture: ""
                onClicked: screen.view.createRecipeButton_clickHandler()
            }
            ButtonSkin {
                objectName: "logoutButton"
                text: qsTr("Keluar")
                picture: ""
                topColor: "#8A7A6A"
                bottomColor: "#5E5044"
                onClicked: screen.view.logoutButton_clickHandler()
            }
        }
    }

    RecipeList {
        objectName: "userRecipes"
        Accessible.name: qsTr("Kuvero saya")
        anchors.top: top.bottom
        anchors.topMargin: Density.dp(6)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        view: screen.view
        model: KuveroModelLocator.kuveresArray
    }
}
