import QtQuick
import QtQuick.Templates as T
import MyKuvero

// The gradient button every other button skin builds on: a glow, a face of
// two gradient stops and a row with the skin's picture and the text.
// States: "up" and "over" show the face, "down" turns both stops #650203,
// "disabled" draws the whole button at alpha 0.5.
// A bare template: it draws everything itself, so no style is loaded for it.
T.Button {
    id: control
    // The picture in skins/, by name without ".svg"; "" for none.
    property string picture: "button_arrow"
    property color topColor: "#D9482B"
    property color bottomColor: "#A01D12"
    property color textColor: "#FFF7E8"
    property color glowColor: "#F2A516"
    property real pictureSize: Density.dp(16)
    // What a screen reader says: the text, or a plain word for a picture.
    property string accessibleName: text

    readonly property color pressedColor: "#650203"

    implicitWidth: Math.max(Density.dp(21), implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Density.dp(40), implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Density.dp(14)
    rightPadding: Density.dp(14)
    topPadding: Density.dp(6)
    bottomPadding: Density.dp(6)
    font.pixelSize: Density.dp(15)
    font.bold: true
    hoverEnabled: true

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    // Return acts like Space, and the reader's press action like a tap.
    function activate() {
        if (enabled && visible)
            clicked()
    }
    Accessible.onPressAction: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    FocusRing {}

    state: !enabled ? "disabled" : down ? "down" : hovered ? "over" : "up"
    states: [
        State { name: "up" },
        State {
            name: "over"
            PropertyChanges { target: glow; opacity: 0.7 }
            PropertyChanges { target: topStop; color: Qt.lighter(control.topColor, 1.1) }
        },
        State {
            name: "down"
            PropertyChanges { target: topStop; color: control.pressedColor }
            PropertyChanges { target: bottomStop; color: control.pressedColor }
            PropertyChanges { target: glow; opacity: 0.2 }
        },
        State {
            name: "disabled"
            PropertyChanges { target: control; opacity: 0.5 }
        }
    ]

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Density.dp(6)
            Image {
                asynchronous: true // decoded off the UI thread: the first frame does not wait
                visible: control.picture !== ""
                source: control.picture !== "" ? "qrc:/qt/qml/MyKuvero/skins/" + control.picture + ".svg" : ""
                sourceSize: Qt.size(control.pictureSize, control.pictureSize)
                width: control.pictureSize
                height: control.pictureSize
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                text: control.text
                font: control.font
                color: control.textColor
                visible: text !== ""
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
        }
    }

    background: Item {
        implicitWidth: Density.dp(21)
        implicitHeight: Density.dp(40)
        // The glow: a soft warm halo around the face.
        Rectangle {
            id: glow
            objectName: "glow"
            anchors.fill: parent
            anchors.margins: -Density.dp(2)
            radius: face.radius + Density.dp(2)
            color: "transparent"
            border.color: control.glowColor
            border.width: Density.dp(2)
            opacity: 0.45
        }
        Rectangle {
            id: face
            objectName: "face"
            anchors.fill: parent
            radius: Density.dp(7)
            border.color: "#5E0A06"
            border.width: 1
            gradient: Gradient {
                GradientStop { id: topStop; position: 0; color: control.topColor }
                GradientStop { id: bottomStop; position: 1; color: control.bottomColor }
            }
        }
    }
}
