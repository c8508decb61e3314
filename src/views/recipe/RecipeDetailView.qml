import QtQuick
import QtQuick.Controls
import MyKuvero

// The layout of the four recipe screens: picture, name, the share and e-mail
// links (and the own recipe's edit and delete links) right under the name,
// the bound lines, and the ingredient and instruction rows. In the wide
// layout the steps take a second column beside the rest.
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
        contentHeight: columns.height + Density.dp(24)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollHint { flickable: scroller }

        Item {
            id: columns
            readonly property real gap: Density.dp(24)
            x: (parent.width - width) / 2
            y: Density.dp(12)
            width: screen.wide ? Math.min(scroller.width - Density.dp(48), Density.dp(1120))
                               : Math.min(scroller.width - Density.dp(24), Density.dp(560))
            height: screen.wide ? Math.max(column.height, steps.height) : column.height + column.spacing + steps.height

            Column {
                id: column
                width: screen.wide ? (parent.width - parent.gap) / 2 : parent.width
                spacing: Density.dp(8)

                Rectangle {
                    id: imageBox
                    objectName: "kuveroImgBc"
                    Accessible.name: qsTr("Gambar kuvero")
                    width: parent.width
                    // Leaves room on a short window for the name and the links under it.
                    height: Math.min(width * 0.62, Density.dp(340), Math.max(Density.dp(96), scroller.height * 0.4))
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
                    TabStop { name: parent.text; role: Accessible.Heading }
                }

                Flow {
                    width: parent.width
                    spacing: Density.dp(16)
                    visible: screen.record !== null
                    AbstractButton {
                        objectName: "fShare"
                        width: Density.dp(36)
                        height: Density.dp(36)
                        Accessible.name: qsTr("Kongsi di Facebook")
                        Accessible.onPressAction: clicked()
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        FocusRing {}
                        contentItem: Image {
                            source: "qrc:/qt/qml/MyKuvero/assets/fShare.svg"
                            sourceSize: Qt.size(width, height)
                        }
                        onClicked: screen.view.fShare_clickHandler()
                    }
                    LinkText {
                        objectName: "emailRecipeButton"
                        text: qsTr("E-mel kuvero ini")
                        height: Density.dp(36)
                        verticalAlignment: Text.AlignVCenter
                        onClicked: screen.view.emailRecipeButton_clickHandler()
                    }
                    LinkText {
                        objectName: "editRecipeButton"
                        visible: screen.view ? screen.view.editLinksVisible : false
                        text: qsTr("Ubah kuvero")
                        height: Density.dp(36)
                        verticalAlignment: Text.AlignVCenter
                        onClicked: screen.view.editRecipeButton_clickHandler()
                    }
                    LinkText {
                        objectName: "deleteRecipeButton"
                        visible: screen.view ? screen.view.editLinksVisible : false
                        text: qsTr("Padam kuvero")
                        height: Density.dp(36)
                        verticalAlignment: Text.AlignVCenter
                        onClicked: screen.view.deleteRecipeButton_clickHandler()
                    }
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
                    TabStop { name: parent.text }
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
                    TabStop { name: parent.text }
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
                    TabStop { name: parent.text }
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
                    TabStop { name: parent.text }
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
                    TabStop { name: parent.text }
                }

                Text {
                    text: qsTr("Bahan-bahan")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    TabStop { name: parent.text; role: Accessible.Heading }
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
            }

            Column {
                id: steps
                x: screen.wide ? column.width + columns.gap : 0
                y: screen.wide ? 0 : column.height + column.spacing
                width: column.width
                spacing: column.spacing

                Text {
                    text: qsTr("Cara Penyediaan")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    TabStop { name: parent.text; role: Accessible.Heading }
                    font.pixelSize: Density.dp(16)
                    font.bold: true
                    color: "#8B1A1A"
                    topPadding: screen.wide ? 0 : Density.dp(6)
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
}
