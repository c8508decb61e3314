import QtQuick
import QtQuick.Controls
import MyKuvero

// The gradient button. Pressed: both stops turn #650203; disabled: alpha 0.5.
Button {
    id: control
    property string picture: "button_arrow"
    property color topColor: "#D9472B"
    property color bottomColor: "#9E1F14"
    implicitWidth: Math.max(Density.dp(21), contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Density.dp(40), contentItem.implicitHeight + topPadding + bottomPadding)
    leftPadding: Density.dp(12)
    rightPadding: Density.dp(12)
    opacity: enabled ? 1.0 : 0.5
    Accessible.name: text
    font.pixelSize: Density.dp(15)
    font.bold: true

    contentItem: Row {
        spacing: Density.dp(6)
        Image {
            visible: control.picture !== ""
            source: control.picture !== "" ? "qrc:/qt/qml/MyKuvero/skins/" + control.picture + ".svg" : ""
            sourceSize.height: Density.dp(16)
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: control.text
            font: control.font
            color: "white"
            visible: text !== ""
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        radius: Density.dp(6)
        gradient: Gradient {
            GradientStop { position: 0; color: control.down ? "#650203" : control.topColor }
            GradientStop { position: 1; color: control.down ? "#650203" : control.bottomColor }
        }
    }
}
