import QtQuick
import MyKuvero

ViewFrame {
    id: screen
    objectName: "RecipesByUserView"

    Heading {
        id: titleLabel
        objectName: "titleLabel"
        text: screen.view ? screen.view.titleLabel : ""
        backName: "latestKuveroPageBackButton"
        onBack: screen.view.latestKuveroPageBackButton_clickHandler()
        Accessible.name: text
    }
    RecipeList {
        anchors.top: titleLabel.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        view: screen.view
        model: screen.view ? screen.view.recipes : null
        emptyText: qsTr("Tiada Kuvero daripada ahli ini.")
    }
}
