import QtQuick
import QtQuick.Controls
import MyKuvero

// The layout of the two pages that add and delete a recipe's lines: a field
// and a list for the ingredients, the same for the instructions. Enter in a
// field sends its line; a row's cross deletes it.
ViewFrame {
    id: page
    property alias title: heading.text
    property alias backName: heading.backName
    signal back()

    Heading {
        id: heading
        onBack: page.back()
    }

    // The page keeps to a readable width in the wide layout, so each delete
    // cross stays close to its line.
    readonly property real pageWidth: page.readable(width - Density.dp(24))

    Column {
        id: top
        anchors.top: heading.bottom
        anchors.topMargin: Density.dp(12)
        anchors.horizontalCenter: parent.horizontalCenter
        width: page.pageWidth
        spacing: Density.dp(4)
        Text {
            objectName: "recipeNameLabel"
            Accessible.name: text
            TabStop { name: parent.text }
            width: parent.width
            visible: text !== ""
            text: page.view ? page.view.recipeName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#8B1A1A"
            font.pixelSize: Density.dp(17)
            font.bold: true
        }
        Text {
            objectName: "noticeLabel"
            Accessible.name: text
            Announcement {}
            width: parent.width
            visible: text !== ""
            text: page.view ? page.view.notice : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "#B0201A"
            font.pixelSize: Density.dp(13)
        }
        Text {
            objectName: "faultLabel"
            Accessible.name: text
            Announcement {}
            width: parent.width
            visible: text !== ""
            text: page.view ? page.view.faultLabel : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "#B0201A"
            font.pixelSize: Density.dp(13)
        }
    }

    Item {
        id: sections
        anchors.top: top.bottom
        anchors.topMargin: Density.dp(8)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: page.pageWidth
        // A short, wide window (a phone held sideways) puts the two lists
        // side by side, so each keeps rows on show.
        readonly property bool sideBySide: !page.wide && width > height * 1.5
        readonly property real gap: Density.dp(12)

        LineSection {
            id: ingredients
            width: sections.sideBySide ? (parent.width - sections.gap) / 2 : parent.width
            height: sections.sideBySide ? parent.height : parent.height / 2
            label: qsTr("Bahan")
            hint: qsTr("Taip bahan, tekan Enter")
            fieldName: "ingredientsListTextInput"
            listName: "localIngredientsList"
            input: page.view ? page.view.ingredientsListTextInput : null
            model: page.view ? page.view.localIngredientsList : null
            rowDelegate: IngredientsListsItemRenderer {
                required property var modelData
                required property int index
                item: modelData
                onTapped: page.view.localIngredientsList_clickHandler(index)
            }
        }
        LineSection {
            x: sections.sideBySide ? ingredients.width + sections.gap : 0
            y: sections.sideBySide ? 0 : ingredients.height
            width: ingredients.width
            height: ingredients.height
            label: qsTr("Arahan")
            hint: qsTr("Taip langkah, tekan Enter")
            fieldName: "instructionsListTextInput"
            listName: "localInstructionsList"
            input: page.view ? page.view.instructionsListTextInput : null
            model: page.view ? page.view.localInstructionsList : null
            rowDelegate: InstructionListItemRenderer {
                required property var modelData
                required property int index
                item: modelData
                onTapped: page.view.localInstructionsList_clickHandler(index)
            }
        }
    }

    component LineSection: Item {
        id: section
        property string label
        property string hint
        property string fieldName
        property string listName
        property QtObject input
        property var model
        property Component rowDelegate

        Text {
            id: sectionLabel
            textFormat: Text.PlainText
            text: section.label
            color: "#7A5C45"
            font.pixelSize: Density.dp(13)
            font.bold: true
        }
        TextInputHint {
            id: field
            objectName: section.fieldName
            anchors.top: sectionLabel.bottom
            anchors.topMargin: Density.dp(4)
            width: parent.width
            input: section.input
            placeholderText: section.hint
            Accessible.name: section.label
        }
        Rectangle {
            anchors.top: field.bottom
            anchors.topMargin: Density.dp(6)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Density.dp(6)
            width: parent.width
            color: "#FFFDF8"
            border.color: "#E8D6BF"
            radius: Density.dp(4)
            ListView {
                id: lines
                objectName: section.listName
                Accessible.name: section.label
                Accessible.role: Accessible.List
                activeFocusOnTab: true
                keyNavigationEnabled: true
                anchors.fill: parent
                anchors.margins: Density.dp(2)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: section.model
                delegate: section.rowDelegate
                // A line just typed comes into view, with its sending state.
                property int shown: 0
                onCountChanged: {
                    if (count > shown)
                        Qt.callLater(positionViewAtEnd)
                    shown = count
                }
                ScrollHint { flickable: lines }
            }
        }
    }
}
