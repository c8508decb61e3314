import QtQuick
import QtQuick.Controls
import MyKuvero

// The layout of the four recipe screens: picture, name, the bound lines, the
// share and e-mail links, and the ingredient and instruction rows.
ViewFrame {
    id: screen
    readonly property var record: view ? view.record : null

    Heading {
        id: heading
        text: qsTr("Kuvero")
        backName: "kuveroDetailPageBackButton"
        onBack: screen.view.kuveroDetailPageBackButton_clickHandler()
    }

    Flickable {
        id: scroller
        objectName: "detailScroller"
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.height + Density.dp(24)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: column
            x: (parent.width - width) / 2
            y: Density.dp(12)
            width: Math.min(scroller.width - Density.dp(24), Density.dp(560))
            spacing: Density.dp(8)

            Rectangle {
                id: imageBox
                objectName: "kuveroImgBc"
                Accessible.name: qsTr("Gambar kuvero")
                width: parent.width
                height: Math.min(width * 0.62, Density.dp(340))
                color: "white"
                border.color: "#D9C7B0"
                border.width: Density.dp(1)
                radius: Density.dp(6)
                RemoteImage {
                    objectName: "kuveroDetailImage"
                    anchors.fill: parent
                    anchors.margins: Density.dp(4)
                    path: screen.view ? screen.view.picturePath : ""
                    Accessible.role: Accessible.Graphic
                    Accessible.name: screen.record ? screen.record.kuveroName : qsTr("Gambar kuvero")
                }
            }

            Text {
                objectName: "kuveroNameLabel"
                textFormat: Text.PlainText
                width: parent.width
                text: screen.record ? screen.record.kuveroName : ""
                wrapMode: Text.WordWrap
                font.pixelSize: Density.dp(20)
                font.bold: true
                color: "#8B1A1A"
                Accessible.name: text
            }

            Text {
                objectName: "missingRecipeLabel"
                textFormat: Text.PlainText
                width: parent.width
                visible: screen.view ? screen.view.recipeMissing : false
                text: screen.view ? screen.view.missingRecipeText : ""
                wrapMode: Text.WordWrap
                font.pixelSize: Density.dp(14)
                color: "#7A5C45"
                Accessible.name: text
            }

            Text {
                objectName: "lbKuveroServing"
                textFormat: Text.PlainText
                width: parent.width
                visible: screen.record !== null && screen.record.kuveroServing !== ""
                text: screen.record ? qsTr("Hidangan: %1").arg(screen.record.kuveroServing) : ""
                wrapMode: Text.WordWrap
                font.pixelSize: Density.dp(13)
                color: "#3B2314"
                Accessible.name: text
            }
            Text {
                objectName: "lbKuveroDescription"
                textFormat: Text.PlainText
                width: parent.width
                visible: text !== ""
                text: screen.record ? screen.record.kuveroDescription : ""
                wrapMode: Text.WordWrap
                font.pixelSize: Density.dp(13)
                font.italic: true
                color: "#3B2314"
                Accessible.name: text
            }
            Text {
                objectName: "lbKuveroAuthor"
                textFormat: Text.PlainText
                width: parent.width
                visible: screen.record !== null && screen.record.userName !== ""
                text: screen.record ? qsTr("Oleh: %1").arg(screen.record.userName) : ""
                font.pixelSize: Density.dp(13)
                color: "#3B2314"
                Accessible.name: text
            }
            Text {
                objectName: "lbKuveroDate"
                textFormat: Text.PlainText
                width: parent.width
                visible: screen.record !== null && screen.record.createdOn !== ""
                text: screen.record ? qsTr("Tarikh: %1").arg(screen.view.dateDisplay(screen.record.createdOn)) : ""
                font.pixelSize: Density.dp(12)
                color: "#7A5C45"
                Accessible.name: text
            }

            Row {
                spacing: Density.dp(16)
                height: Density.dp(36)
                visible: screen.record !== null
                AbstractButton {
                    objectName: "fShare"
                    width: Density.dp(36)
                    height: Density.dp(36)
                    Accessible.name: qsTr("Kongsi di Facebook")
                    contentItem: Image {
                        source: "qrc:/qt/qml/MyKuvero/assets/fShare.svg"
                        sourceSize: Qt.size(width, height)
                    }
                    onClicked: screen.view.fShare_clickHandler()
                }
                LinkText {
                    objectName: "emailRecipeButton"
                    text: qsTr("E-mel kuvero ini")
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: screen.view.emailRecipeButton_clickHandler()
                }
            }

            Row {
                spacing: Density.dp(24)
                visible: screen.view ? screen.view.editLinksVisible : false
                LinkText {
                    objectName: "editRecipeButton"
                    text: qsTr("Ubah kuvero")
                    onClicked: screen.view.editRecipeButton_clickHandler()
                }
                LinkText {
                    objectName: "deleteRecipeButton"
                    text: qsTr("Padam kuvero")
                    onClicked: screen.view.deleteRecipeButton_clickHandler()
                }
            }

            Text {
                text: qsTr("Bahan-bahan")
                font.pixelSize: Density.dp(16)
                font.bold: true
                color: "#8B1A1A"
                topPadding: Density.dp(6)
                visible: screen.record !== null
            }
            LineGroup {
                name: "vgIngr"
                caption: qsTr("Bahan-bahan")
                rows: screen.view ? screen.view.ingredientRows : []
            }

            Text {
                text: qsTr("Cara Penyediaan")
                font.pixelSize: Density.dp(16)
                font.bold: true
                color: "#8B1A1A"
                topPadding: Density.dp(6)
                visible: screen.record !== null
            }
            LineGroup {
                name: "vgInst"
                caption: qsTr("Cara Penyediaan")
                rows: screen.view ? screen.view.instructionRows : []
            }
        }
    }
}
