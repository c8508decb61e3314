import QtQuick
import QtQuick.Controls
import MyKuvero

ViewFrame {
    id: screen
    objectName: "EditRecipe1"

    Heading {
        id: heading
        text: qsTr("Ubah Kuvero")
        backName: "createRecipePageBackButton"
        onBack: screen.view.createRecipePageBackButton_clickHandler()
    }

    Flickable {
        id: flick
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: form.height + Density.dp(24)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form
            width: Math.min(flick.width - Density.dp(24), Density.dp(560))
            x: (flick.width - width) / 2
            y: Density.dp(12)
            spacing: Density.dp(6)

            Text {
                objectName: "noticeLabel"
                Accessible.name: text
                Announcement {}
                width: parent.width
                visible: text !== ""
                text: screen.view.notice
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: "#B0201A"
                font.pixelSize: Density.dp(13)
            }
            FormLabel { text: qsTr("Nama Kuvero") }
            TextInputHint {
                objectName: "recipeNameTI"
                input: screen.view.recipeNameTI
                Accessible.name: qsTr("Nama Kuvero")
                width: parent.width
            }
            FormLabel { text: qsTr("Hidangan") }
            TextInputHint {
                objectName: "servingTI"
                input: screen.view.servingTI
                Accessible.name: qsTr("Hidangan")
                width: parent.width
            }
            FormLabel { text: qsTr("Keterangan") }
            TextArea {
                objectName: "descriptionTA"
                textFormat: TextEdit.PlainText
                Accessible.name: qsTr("Keterangan")
                FocusRing {}
                width: parent.width
                height: Math.max(Density.dp(120), implicitHeight)
                wrapMode: TextEdit.Wrap
                text: screen.view.descriptionTA
                onTextChanged: if (screen.view.descriptionTA !== text) screen.view.descriptionTA = text
                background: Rectangle {
                    color: "white"
                    border.color: parent.activeFocus ? "#C0392B" : "#D9C7B0"
                    radius: Density.dp(4)
                }
            }
            Text {
                objectName: "faultLabel"
                Accessible.name: text
                Announcement {}
                width: parent.width
                visible: text !== ""
                text: screen.view.faultLabel
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: "#B0201A"
                font.pixelSize: Density.dp(13)
            }

            Item { width: 1; height: Density.dp(6) }
            Flow {
                width: parent.width
                spacing: Density.dp(10)
                ButtonSkin {
                    objectName: "saveRecipeButton"
                    text: qsTr("Simpan")
                    picture: ""
                    enabled: screen.view.notice === ""
                    onClicked: screen.view.saveRecipeButton_clickHandler()
                }
                ButtonSkin {
                    objectName: "editdetailsButton"
                    text: qsTr("Bahan & Arahan")
                    enabled: screen.view.notice === ""
                    onClicked: screen.view.editdetailsButton_clickHandler()
                }
            }
        }
    }

    component FormLabel: Text {
        color: "#7A5C45"
        font.pixelSize: Density.dp(13)
        font.bold: true
    }
}
