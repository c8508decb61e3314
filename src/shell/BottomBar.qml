import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import MyKuvero

// Four picture buttons: home, categories, glossary, FAQ. The entry screen of
// a section shows its button highlighted and the other three plain.
BottomBarHomeScreen {
    id: bar
    property QtObject view
    readonly property string section: view ? view.section : ""
    // One tenth of the screen, kept to a sensible size on small phones and tablets.
    height: Math.max(Density.dp(52), Math.min(Density.dp(76), (parent ? parent.height : 0) / 10))

    Accessible.role: Accessible.ToolBar
    Accessible.name: qsTr("Bahagian")

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: Density.dp(4)
        spacing: 0
        Repeater {
            model: [
                { name: "home", label: qsTr("Laman Utama"), plain: "Home_simple_60", hover: "Home_hover_60" },
                { name: "categories", label: qsTr("Kategori Resepi"), plain: "Categories", hover: "Categories_hover" },
                { name: "glossary", label: qsTr("Glossary"), plain: "Glossary_60", hover: "Glossary_hover_60" },
                { name: "faq", label: qsTr("Soalan Lazim"), plain: "FAQ_60", hover: "FAQ_hover_60" }
            ]
            delegate: T.AbstractButton {
                id: button
                required property var modelData
                readonly property bool current: bar.section === modelData.name
                readonly property string picture: current ? modelData.hover : modelData.plain
                objectName: modelData.name + "Button"
                Layout.fillWidth: true
                Layout.fillHeight: true
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.selectable: true
                Accessible.selected: current
                Accessible.onPressAction: clicked()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                FocusRing {}

                contentItem: Item {
                    Image {
                        asynchronous: true // decoded off the UI thread: the first frame does not wait
                        objectName: "picture"
                        readonly property real side: Math.min(parent.height * 0.8, Density.dp(56))
                        anchors.centerIn: parent
                        width: side
                        height: side
                        source: "qrc:/qt/qml/MyKuvero/assets/" + button.picture + ".svg"
                        sourceSize: Qt.size(side, side)
                        opacity: button.pressed ? 0.6 : 1.0
                    }
                }
                background: Item {}
                onClicked: {
                    if (!bar.view)
                        return
                    switch (modelData.name) {
                    case "home": bar.view.homeButton_clickHandler(); break
                    case "categories": bar.view.categoriesButton_clickHandler(); break
                    case "glossary": bar.view.glossaryButton_clickHandler(); break
                    default: bar.view.faqButton_clickHandler()
                    }
                }
            }
        }
    }
}
