import QtQuick
import QtQuick.Controls
import MyKuvero

// The date-of-birth call-out: a date spinner `ds` of three Tumblers.
Popup {
    id: callout
    property QtObject logic
    padding: Density.dp(8)
    Row {
        objectName: "ds"
        spacing: Density.dp(4)
        Tumbler { id: day; model: 31; visibleItemCount: 3 }
        Tumbler { id: month; model: 12; visibleItemCount: 3 }
        Tumbler { id: year; model: 100; visibleItemCount: 3 }
    }
}
