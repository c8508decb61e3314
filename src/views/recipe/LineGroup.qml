import QtQuick
import MyKuvero

// A card holding one vertical group of a recipe's text rows.
Rectangle {
    id: card
    property string name
    property string caption
    property var rows: []
    width: parent ? parent.width : 0
    height: group.height + Density.dp(16)
    visible: rows.length > 0
    color: "#FFFDF8"
    border.color: "#EADBC6"
    radius: Density.dp(6)

    Column {
        id: group
        objectName: card.name
        Accessible.name: card.caption
        x: Density.dp(10)
        y: Density.dp(8)
        width: parent.width - Density.dp(20)
        spacing: Density.dp(4)
        Repeater {
            model: card.rows
            delegate: DetailLine { width: group.width }
        }
    }
}
