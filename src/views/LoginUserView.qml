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

    ListView {
        id: list
        objectName: "userRecipes"
        Accessible.name: qsTr("Kuvero saya")
        anchors.top: top.bottom
        anchors.topMargin: Density.dp(10)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: KuveroModelLocator.kuveresArray
        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            width: list.width
            height: Density.dp(84)
            Accessible.name: modelData ? modelData.kuveroName : ""
            onClicked: screen.view.userRecipes_clickHandler(index)
            background: Rectangle {
                color: row.down ? "#F6E6D2" : (row.index % 2 ? "#FFF8EE" : "#FFFDF8")
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#E8D6BF"
                }
            }
            contentItem: Item {
                RemoteImage {
                    id: picture
                    path: row.modelData ? row.modelData.imageURL : ""
                    width: Density.dp(68)
                    height: Density.dp(68)
                    anchors.verticalCenter: parent.verticalCenter
                }
                Column {
                    anchors.left: picture.right
                    anchors.leftMargin: Density.dp(10)
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Density.dp(2)
                    Text {
                        text: row.modelData ? row.modelData.kuveroName : ""
                        textFormat: Text.PlainText
                        width: parent.width
                        elide: Text.ElideRight
                        font.pixelSize: Density.dp(15)
                        font.bold: true
                        color: "#8B1A1A"
                    }
                    Text {
                        text: row.modelData ? row.modelData.kuveroDescription : ""
                        textFormat: Text.PlainText
                        width: parent.width
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        wrapMode: Text.WordWrap
                        font.pixelSize: Density.dp(13)
                        color: "#3B2314"
                    }
                    Text {
                        text: row.modelData ? row.modelData.userName : ""
                        textFormat: Text.PlainText
                        font.pixelSize: Density.dp(12)
                        color: "#7A5C45"
                    }
                }
            }
        }
    }
}
