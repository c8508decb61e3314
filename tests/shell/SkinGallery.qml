import QtQuick
import QtQuick.Controls
import MyKuvero

// Every skin in each of its states, for the screenshot test.
Rectangle {
    anchors.fill: parent
    z: 100000
    color: "#FFF8EE"

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 24
        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10

            Text { text: "Button skins: up, over, down, disabled"; font.bold: true; color: "#3B2314" }
            Repeater {
                model: ["ButtonSkin", "LoginPageButtonSkin", "PaginationFirstButtonSkin",
                        "PaginationPrevButton", "PaginationNextButton", "PaginationLastButton"]
                Row {
                    required property string modelData
                    spacing: 8
                    Text { width: 150; text: modelData; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 11 }
                    Repeater {
                        model: ["up", "over", "down", "disabled"]
                        Loader {
                            required property string modelData
                            property string skin: parent.modelData
                            source: "qrc:/qt/qml/MyKuvero/skins/" + skin + ".qml"
                            onLoaded: {
                                if (skin.indexOf("Pagination") < 0)
                                    item.text = "Cari"
                                if (modelData === "over") item.state = "over"
                                if (modelData === "down") item.down = true
                                if (modelData === "disabled") item.enabled = false
                            }
                        }
                    }
                }
            }

            Text { text: "Container skins: normal, disabled"; font.bold: true; color: "#3B2314" }
            Repeater {
                model: ["TopBarSkin", "ViewTopBarSkin", "BottomBarHomeScreen", "ButtonGroupSkin",
                        "MainBackgroundSkin", "ViewBackgroundSkin", "KuveroListSkin"]
                Row {
                    required property string modelData
                    spacing: 8
                    Text { width: 150; text: modelData; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 11 }
                    Repeater {
                        model: [true, false]
                        Rectangle {
                            required property bool modelData
                            width: 90; height: 60; color: "transparent"; border.color: "#D9C7B0"
                            Loader {
                                anchors.fill: parent
                                source: "qrc:/qt/qml/MyKuvero/skins/" + parent.parent.modelData + ".qml"
                                enabled: parent.modelData
                            }
                        }
                    }
                }
            }

            Text { text: "Bottom bar pictures: plain, highlighted"; font.bold: true; color: "#3B2314" }
            Rectangle {
                width: parent.width; height: 72; color: "#8B1A1A"
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Repeater {
                        model: ["Home_simple_60", "Home_hover_60", "Categories", "Categories_hover",
                                "Glossary_60", "Glossary_hover_60", "FAQ_60", "FAQ_hover_60"]
                        Image { required property string modelData; width: 36; height: 36
                                sourceSize: Qt.size(36, 36); source: "qrc:/qt/qml/MyKuvero/assets/" + modelData + ".svg" }
                    }
                }
            }
            Row {
                spacing: 12
                Image { width: 96; height: 96; sourceSize: Qt.size(96, 96); source: "qrc:/qt/qml/MyKuvero/assets/logo.svg" }
                Rectangle {
                    width: 120; height: 96; color: "#8B1A1A"
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        Repeater {
                            model: ["button_arrow", "left_left", "left", "right", "right_right"]
                            Image { required property string modelData; width: 20; height: 20
                                    sourceSize: Qt.size(20, 20); source: "qrc:/qt/qml/MyKuvero/skins/" + modelData + ".svg" }
                        }
                    }
                }
            }
        }
    }
}
