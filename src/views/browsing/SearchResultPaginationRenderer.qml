import QtQuick
import MyKuvero

PageNumberCell {
    id: cell
    required property var modelData
    logic: SearchResultPaginationRendererLogic { data: cell.modelData }
}
