import QtQuick
import MyKuvero

// A screen's top bar, drawn in its own content (the title bar is hidden):
// an optional back button and a title. `backName` names the back button;
// without one there is no back button.
ViewTopBarSkin {
    id: heading
    property alias text: title.text
    property alias backButton: back
    property string backName: ""
    signal back()
    height: Density.dp(52)

    BackButton {
        id: back
        objectName: heading.backName
        visible: heading.backName !== ""
        anchors.left: parent.left
        anchors.leftMargin: Density.dp(6)
        anchors.verticalCenter: parent.verticalCenter
        onClicked: heading.back()
    }
    Text {
        id: title
        objectName: "headingTitle"
        textFormat: Text.PlainText
        anchors.left: back.visible ? back.right : parent.left
        anchors.right: parent.right
        anchors.leftMargin: Density.dp(10)
        anchors.rightMargin: Density.dp(10)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        verticalAlignment: Text.AlignVCenter
        color: "#FFF7E8"
        font.pixelSize: Density.dp(18)
        font.bold: true
        // A long title shrinks, then takes a second line, before it elides:
        // the name at its end stays readable.
        fontSizeMode: Text.Fit
        minimumPixelSize: Density.dp(13)
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
