import QtQuick
import QtQuick.Controls
import MyKuvero

// One glossary entry: picture, term, author and date, description.
ViewFrame {
    id: screen
    objectName: "GlossaryDetailView"

    Heading {
        id: heading
        anchors.top: parent.top
        text: qsTr("Glossary")
        backName: "glossaryDetailPageBackButton"
        onBack: screen.view.glossaryDetailPageBackButton_clickHandler()
    }

    Flickable {
        id: page
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: body.implicitHeight + Density.dp(32)
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: body
            y: Density.dp(16)
            width: Math.min(page.width - Density.dp(32), Density.dp(560))
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Density.dp(10)

            Rectangle {
                id: glossaryImgBc
                objectName: "glossaryImgBc"
                width: parent.width
                height: Math.round(width * 0.62)
                radius: Density.dp(10)
                color: "#FFFFFF"
                border.color: "#C9A98A"
                border.width: 1

                RemoteImage {
                    id: glossaryDetailImage
                    objectName: "glossaryDetailImage"
                    Accessible.role: Accessible.Graphic
                    Accessible.name: glossaryTitleLabel.text
                    anchors.fill: parent
                    anchors.margins: Density.dp(4)
                    source: screen.view ? screen.view.glossaryDetailImage : ""
                }
            }

            Text {
                id: glossaryTitleLabel
                objectName: "glossaryTitleLabel"
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
                width: parent.width
                text: screen.view ? screen.view.glossaryTitleLabel : ""
                color: "#5A1010"
                font.pixelSize: Density.dp(22)
                font.bold: true
                wrapMode: Text.Wrap
                TabStop { name: parent.text; role: Accessible.Heading }
            }

            Row {
                width: parent.width
                spacing: Density.dp(8)
                Text {
                    id: userName
                    objectName: "userName"
                    textFormat: Text.PlainText
                    Accessible.name: text
                    text: screen.view ? screen.view.userName : ""
                    color: "#8B1A1A"
                    font.pixelSize: Density.dp(14)
                    font.bold: true
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, parent.width - dateLabel.width - parent.spacing)
                    TabStop { name: parent.text }
                }
                Text {
                    id: dateLabel
                    objectName: "dateLabel"
                    textFormat: Text.PlainText
                    Accessible.name: text
                    text: screen.view ? screen.view.dateLabel : ""
                    color: "#725A48"
                    font.pixelSize: Density.dp(14)
                    TabStop { name: parent.text }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: "#E2C9AE"
            }

            Column {
                id: vgDes
                objectName: "vgDes"
                width: parent.width
                Text {
                    id: descriptionText
                    objectName: "descriptionText"
                    Accessible.name: text
                    width: parent.width
                    text: screen.view ? screen.view.descriptionText : ""
                    textFormat: Text.PlainText
                    color: "#3A2E25"
                    font.pixelSize: Density.dp(15)
                    lineHeight: 1.25
                    wrapMode: Text.Wrap
                    TabStop { name: parent.text }
                }
            }
        }
    }
}
