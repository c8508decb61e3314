import QtQuick
import MyKuvero

// The button to the previous page of a paged list: the gradient face with the picture
// "left" and no text.
ButtonSkin {
    picture: "left"
    pictureSize: Density.dp(20)
    leftPadding: Density.dp(10)
    rightPadding: Density.dp(10)
    accessibleName: text !== "" ? text : qsTr("Halaman sebelum")
}
