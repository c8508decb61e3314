import QtQuick
import MyKuvero

// One line in an editable list: `item` is the list's element (modelData).
LineItemRow {
    id: row
    property var item
    objectName: "IngredientsListsItemRenderer"
    logic: IngredientsListsItemRendererLogic { data: row.item }
}
