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
        // A long title wraps and shrinks to fit the bar, so the name at its
        // end stays readable; only past the smallest size is it cut.
        fontSizeMode: Text.Fit
        minimumPixelSize: Density.dp(11)
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        clip: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
        // Takes the focus when the screen comes on top, so a reader says
        // where the user is; not a Tab stop of its own.
        Accessible.focusable: true
        FocusRing {}
    }
    // The screen's frame sends Escape and the back key to the back button and
    // the focus to the title.
    Component.onCompleted: {
        for (let p = heading.parent; p; p = p.parent) {
            if (p.isViewFrame) {
                if (!p.titleItem)
                    p.titleItem = title
                if (!p.backButton)
                    p.backButton = back
                break
            }
        }
    }
}
