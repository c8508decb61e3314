import QtQuick
import MyKuvero

// A screen's top bar: an optional back button and a title.
Rectangle {
    id: heading
    property alias text: title.text
    property alias backButton: back
    property string backName: ""
    signal back()
    width: parent ? parent.width : 0
    height: Density.dp(52)
    color: "#8B1A1A"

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
        anchors.left: back.visible ? back.right : parent.left
        anchors.right: parent.right
        anchors.margins: Density.dp(8)
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        font.pixelSize: Density.dp(17)
        font.bold: true
        elide: Text.ElideRight
    }
}
