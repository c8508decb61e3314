import QtQuick
import QtQuick.Controls
import MyKuvero

ViewFrame {
    id: screen
    objectName: "CreateRecipeView"

    Heading {
        id: heading
        text: qsTr("Cipta Kuvero")
        backName: "createRecipePageBackButton"
        onBack: screen.view.createRecipePageBackButton_clickHandler()
    }

    Flickable {
        id: flick
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        clip: true
        contentWidth: width
        contentHeight: form.height + Density.dp(24)
        boundsBehavior: Flickable.StopAtBounds
        ScrollHint { flickable: flick }

        Column {
            id: form
            width: Math.min(flick.width - Density.dp(24), Density.dp(560))
            x: (flick.width - width) / 2
            y: Density.dp(12)
            spacing: Density.dp(6)

            FormLabel { text: qsTr("Nama Kuvero") }
            TextInputHint {
                objectName: "recipeNameTI"
                input: screen.view.recipeNameTI
                placeholderText: qsTr("cth. Ayam Masak Merah")
                Accessible.name: qsTr("Nama Kuvero")
                width: parent.width
            }
            FormLabel { text: qsTr("Hidangan") }
            TextInputHint {
                objectName: "servingTI"
                input: screen.view.servingTI
                placeholderText: qsTr("cth. 4 orang")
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
                height: Math.max(Density.dp(96), implicitHeight)
                wrapMode: TextEdit.Wrap
                placeholderText: qsTr("Ceritakan sedikit tentang kuvero ini")
                text: screen.view.descriptionTA
                onTextChanged: if (screen.view.descriptionTA !== text) screen.view.descriptionTA = text
                background: Rectangle {
                    color: "white"
                    border.color: parent.activeFocus ? "#C0392B" : "#D9C7B0"
                    radius: Density.dp(4)
                }
            }

            FormLabel { text: qsTr("Gambar") }
            Row {
                width: parent.width
                spacing: Density.dp(10)

                Rectangle {
                    id: photoFrame
                    width: Density.dp(110)
                    height: Density.dp(110)
                    color: "#F1E3CF"
                    radius: Density.dp(4)
                    Image {
                        anchors.centerIn: parent
                        visible: photo.status !== Image.Ready
                        width: parent.width * 0.5
                        height: width
                        source: "qrc:/qt/qml/MyKuvero/assets/logo.svg"
                        sourceSize: Qt.size(width, height)
                        opacity: 0.35
                    }
                    Image {
                        id: photo
                        objectName: "imgPhoto"
                        Accessible.name: qsTr("Gambar kuvero")
                        anchors.fill: parent
                        asynchronous: true
                        fillMode: Image.PreserveAspectCrop
                        clip: true
                        source: screen.view.imgPhoto
                        sourceSize: Qt.size(width * 2, height * 2)
                    }
                }

                Column {
                    width: parent.width - photoFrame.width - parent.spacing
                    spacing: Density.dp(8)
                    ButtonSkin {
                        objectName: "attachImageButton"
                        text: qsTr("Pilih Gambar")
                        picture: ""
                        enabled: screen.view.photoButtonsEnabled
                        onClicked: screen.view.attachImageButton_clickHandler()
                    }
                    ButtonSkin {
                        objectName: "uploadImageButton"
                        text: qsTr("Muat Naik")
                        picture: ""
                        enabled: screen.view.photoButtonsEnabled
                        onClicked: screen.view.uploadImageButton_clickHandler()
                    }
                }
            }
        }
    }

    // The upload's bar and status and the create button stay in view below
    // the form, however it is scrolled.
    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: footerColumn.implicitHeight + Density.dp(16)
        color: "#F6E7D3"
        Rectangle { width: parent.width; height: 1; color: "#E2C9AE" }

        Column {
            id: footerColumn
            width: form.width
            x: (parent.width - width) / 2
            y: Density.dp(8)
            spacing: Density.dp(6)

            ProgressBar {
                objectName: "uploadProgressBar"
                Accessible.name: qsTr("Kemajuan muat naik")
                width: parent.width
                visible: screen.view.uploading
                from: 0
                to: 1
                value: screen.view.uploadProgress
            }
            // A refusal in words stays in view with the button it answers.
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
            Row {
                width: parent.width
                spacing: Density.dp(10)
                ButtonSkin {
                    id: createButton
                    objectName: "createRecipeButton"
                    text: qsTr("Cipta Kuvero")
                    enabled: screen.view.photoButtonsEnabled
                    onClicked: screen.view.createRecipeButton_clickHandler()
                }
                Text {
                    objectName: "statusText"
                    Accessible.name: text
                    Announcement {}
                    width: parent.width - createButton.width - parent.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.view.statusText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: "#3B2314"
                    font.pixelSize: Density.dp(13)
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
