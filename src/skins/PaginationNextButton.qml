import QtQuick
import MyKuvero

// The button to the next page of a paged list: the gradient face with the picture
// "right" and no text.
ButtonSkin {
    picture: "right"
    pictureSize: Density.dp(20)
    leftPadding: Density.dp(10)
    rightPadding: Density.dp(10)
    accessibleName: text !== "" ? text : qsTr("Halaman seterusnya")
}
