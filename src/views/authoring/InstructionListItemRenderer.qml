import QtQuick
import MyKuvero

// One line in an editable list: `item` is the list's element (modelData).
LineItemRow {
    id: row
    property var item
    objectName: "InstructionListItemRenderer"
    logic: InstructionListItemRendererLogic { data: row.item }
}
