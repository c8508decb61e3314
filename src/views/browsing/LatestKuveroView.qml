import QtQuick
import MyKuvero

ViewFrame {
    id: screen
    objectName: "LatestKuveroView"

    Heading {
        id: heading
        text: qsTr("Kuvero Terkini")
        backName: "latestKuveroPageBackButton"
        onBack: screen.view.latestKuveroPageBackButton_clickHandler()
    }
    RecipeList {
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        view: screen.view
        model: screen.view ? screen.view.recipes : null
    }
}
