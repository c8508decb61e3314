import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MyKuvero

// Four picture buttons: home, categories, glossary, FAQ. The entry screen of
// a section shows its button highlighted.
Rectangle {
    id: bar
    property QtObject view
    readonly property string section: view ? view.section : ""
    height: Density.dp(56)
    color: "#8B1A1A"

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: [
                { name: "home", label: qsTr("Home"), plain: "Home_simple_60", hover: "Home_hover_60" },
                { name: "categories", label: qsTr("Categories"), plain: "Categories", hover: "Categories_hover" },
                { name: "glossary", label: qsTr("Glossary"), plain: "Glossary_60", hover: "Glossary_hover_60" },
                { name: "faq", label: qsTr("FAQ"), plain: "FAQ_60", hover: "FAQ_hover_60" }
            ]
            delegate: AbstractButton {
                required property var modelData
                objectName: modelData.name + "Button"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.name: modelData.label
                readonly property bool current: bar.section === modelData.name
                contentItem: Image {
                    source: "qrc:/qt/qml/MyKuvero/assets/" + (parent.current ? modelData.hover : modelData.plain) + ".svg"
                    fillMode: Image.PreserveAspectFit
                    sourceSize.height: Density.dp(44)
                }
                onClicked: {
                    if (!bar.view)
                        return
                    if (modelData.name === "home") bar.view.homeButton_clickHandler()
                    else if (modelData.name === "categories") bar.view.categoriesButton_clickHandler()
                    else if (modelData.name === "glossary") bar.view.glossaryButton_clickHandler()
                    else bar.view.faqButton_clickHandler()
                }
            }
        }
    }
}
