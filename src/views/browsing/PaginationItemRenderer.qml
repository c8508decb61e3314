import QtQuick
import MyKuvero

PageNumberCell {
    id: cell
    required property var modelData
    logic: PaginationItemRendererLogic { data: cell.modelData }
}
