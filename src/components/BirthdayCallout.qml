import QtQuick
import QtQuick.Controls
import MyKuvero

// The date-of-birth call-out: opened anchored to its parent control, with
// an arrow toward it, holding the date spinner `ds` (day, month and year
// wheels). It opens below the control where it fits, else above it, else
// centred in the window without an arrow (the logic's placement). It does
// not block the rest of the screen; a press outside closes it without
// choosing. Each time a wheel comes to rest, or a row is tapped,
// the date on show is chosen.
Popup {
    id: callout
    property QtObject logic
    signal chosen(int year, int month, int day)

    readonly property var monthNames: [qsTr("Jan"), qsTr("Feb"), qsTr("Mac"), qsTr("Apr"), qsTr("Mei"), qsTr("Jun"),
                                       qsTr("Jul"), qsTr("Ogo"), qsTr("Sep"), qsTr("Okt"), qsTr("Nov"), qsTr("Dis")]
    readonly property int firstYear: logic ? logic.minimumDate.getFullYear() : 1920
    readonly property int lastYear: logic ? logic.maximumDate.getFullYear() : new Date().getFullYear()
    readonly property real arrowSize: Density.dp(12)
    // "below", "above" or "centred": where it opened from its control.
    property string side: "below"
    readonly property bool arrowShown: side !== "centred"
    // Where the arrow points: the middle of the control, in the call-out's frame.
    readonly property real arrowX: Math.max(arrowSize * 1.5, Math.min(width - arrowSize * 1.5,
                                            (parent ? parent.width / 2 : width / 2) - x))

    modal: false
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    topPadding: (side === "below" ? arrowSize : 0) + Density.dp(8)
    leftPadding: Density.dp(10)
    rightPadding: Density.dp(10)
    bottomPadding: (side === "above" ? arrowSize : 0) + Density.dp(8)

    // Placed in units in the window's frame, then scaled back into the
    // control's frame.
    function place() {
        if (!logic || !parent || !parent.Window.window)
            return
        const s = Density.scale
        const corner = parent.mapToItem(null, 0, 0)
        const size = Qt.size((ds.implicitWidth + leftPadding + rightPadding) / s,
                             (ds.implicitHeight + arrowSize + Density.dp(16)) / s)
        const placed = logic.placement(Qt.rect(corner.x / s, corner.y / s, parent.width / s, parent.height / s),
                                         size, Qt.size(parent.Window.width / s, parent.Window.height / s))
        side = placed.side
        x = Density.dp(placed.x) - corner.x
        y = Density.dp(placed.y) - corner.y
    }

    function showDate(date) {
        if (!date || isNaN(date.getTime()))
            return
        // Straight to the date, without turning the wheels through the years.
        year.currentIndex = date.getFullYear() - firstYear
        year.positionViewAtIndex(year.currentIndex, Tumbler.Center)
        month.kept = date.getMonth()
        month.currentIndex = month.kept
        month.positionViewAtIndex(month.currentIndex, Tumbler.Center)
        day.kept = date.getDate() - 1
        day.currentIndex = day.kept
        day.positionViewAtIndex(day.currentIndex, Tumbler.Center)
    }
    function choose() {
        callout.chosen(firstYear + year.currentIndex, month.currentIndex + 1, day.currentIndex + 1)
        // The logic keeps the date inside its range: the wheels follow it.
        if (logic && (logic.ds.getFullYear() !== firstYear + year.currentIndex
                      || logic.ds.getMonth() !== month.currentIndex || logic.ds.getDate() !== day.currentIndex + 1))
            showDate(logic.ds)
    }

    onAboutToShow: {
        place()
        if (logic)
            showDate(logic.ds)
    }
    onClosed: if (logic && logic.open) logic.closeCallout()

    Connections {
        target: callout.logic
        function onOpenChanged() {
            if (callout.logic.open)
                callout.open()
            else
                callout.close()
        }
    }
    Component.onCompleted: if (logic && logic.open) open()

    // Turns a wheel by `delta` rows (the arrow keys, the mouse wheel and the
    // reader's increase and decrease actions) and chooses the date on show.
    function step(wheel, delta) {
        const n = wheel.count
        if (n <= 0)
            return
        let i = wheel.currentIndex + delta
        i = wheel.wrap ? ((i % n) + n) % n : Math.max(0, Math.min(n - 1, i))
        wheel.currentIndex = i
        wheel.kept = i
        wheel.positionViewAtIndex(i, Tumbler.Center)
        choose()
    }
    // While the keyboard closes the call-out, the control it belongs to may
    // take the focus back without opening it again.
    property bool keepClosed: false
    // Closes by keyboard: 0 gives the focus back to the control, 1 and -1
    // move it to the control after or before it.
    function leave(direction) {
        const control = callout.parent
        keepClosed = true
        if (logic)
            logic.closeCallout()
        close()
        if (control) {
            if (direction === 0)
                control.forceActiveFocus(Qt.OtherFocusReason)
            else
                KeyboardFocus.leave(control, direction > 0)
        }
        keepClosed = false
    }
    // It opens while its control takes the focus: the day wheel takes it
    // once that is done.
    onOpened: focusLater.restart()
    Timer {
        id: focusLater
        interval: 0
        onTriggered: if (callout.opened) day.spin.forceActiveFocus(Qt.OtherFocusReason)
    }

    background: Item {
        // The arrow: a turned square whose inner half hides under the body.
        Rectangle {
            visible: callout.arrowShown
            width: callout.arrowSize * 1.42
            height: width
            rotation: 45
            x: callout.arrowX - width / 2
            y: callout.side === "above" ? parent.height - callout.arrowSize - height / 2 - Density.dp(1)
                                        : callout.arrowSize - height / 2 + Density.dp(1)
            color: "#FFF8EE"
            border.color: "#8B1A1A"
            border.width: Density.dp(2)
        }
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: callout.side === "below" ? callout.arrowSize : 0
            anchors.bottomMargin: callout.side === "above" ? callout.arrowSize : 0
            radius: Density.dp(10)
            color: "#FFF8EE"
            border.color: "#8B1A1A"
            border.width: Density.dp(2)
        }
        // Covers the arrow's inner half and the body's border beside it.
        Rectangle {
            visible: callout.arrowShown
            width: callout.arrowSize * 1.6
            height: callout.arrowSize
            x: callout.arrowX - width / 2
            y: callout.side === "above" ? parent.height - 2 * callout.arrowSize - Density.dp(2)
                                        : callout.arrowSize + Density.dp(2)
            color: "#FFF8EE"
        }
    }

    // One row of a wheel: its wheel's label, the chosen row bold and red.
    Component {
        id: wheelRow
        Text {
            textFormat: Text.PlainText
            required property var modelData
            required property int index
            text: Tumbler.tumbler ? Tumbler.tumbler.labelFor(index, modelData) : ""
            font.pixelSize: Density.dp(17)
            font.bold: Tumbler.tumbler && index === Tumbler.tumbler.currentIndex
            color: font.bold ? "#8B1A1A" : "#6E5A48"
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A tap picks the row it lands on (the wheel turns to it).
            TapHandler {
                onTapped: {
                    const wheel = parent.Tumbler.tumbler
                    if (wheel) {
                        wheel.currentIndex = parent.index
                        wheel.kept = parent.index
                    }
                    callout.choose()
                }
            }
        }
    }
    // The chosen row sits between two saffron rules.
    Component {
        id: rules
        Item {
            Rectangle { width: parent.width; height: Density.dp(2); color: "#F2A516"; y: parent.height * 2 / 5 }
            Rectangle { width: parent.width; height: Density.dp(2); color: "#F2A516"; y: parent.height * 3 / 5 }
        }
    }

    // A wheel to the keyboard and the reader: a spin button with its value,
    // turned by Up and Down (Page Up and Down by five, Home and End to the
    // ends) and the mouse wheel; Tab and Shift+Tab go between the wheels and
    // out of the call-out, Escape and Return close it. The Tumbler keeps its
    // own accessible role, so the spin button is an item over it.
    component Wheel: Tumbler {
        id: wheel
        property alias value: spin.value
        property alias minimumValue: spin.minimumValue
        property alias maximumValue: spin.maximumValue
        property alias valueText: spin.valueText
        property alias name: spin.name
        property alias keyFocus: spin.focus
        property alias spin: spin
        property Item tabNext: null
        property Item tabPrevious: null
        focusPolicy: Qt.NoFocus

        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: (event) => {
                const rows = Math.round(event.angleDelta.y / 120)
                if (rows !== 0)
                    callout.step(wheel, rows > 0 ? -1 : 1)
            }
        }
        Item {
            id: spin
            objectName: wheel.objectName + "Spin"
            property string name
            property int value: wheel.currentIndex + 1
            property int minimumValue: 1
            property int maximumValue: wheel.count
            readonly property int stepSize: 1
            property string valueText: String(value)
            anchors.fill: parent
            activeFocusOnTab: true
            Accessible.role: Accessible.SpinBox
            Accessible.name: name
            Accessible.description: valueText
            Accessible.focusable: true
            Accessible.onIncreaseAction: callout.step(wheel, 1)
            Accessible.onDecreaseAction: callout.step(wheel, -1)
            Keys.onUpPressed: callout.step(wheel, 1)
            Keys.onDownPressed: callout.step(wheel, -1)
            Keys.onPressed: (event) => {
                switch (event.key) {
                case Qt.Key_PageUp: callout.step(wheel, 5); break
                case Qt.Key_PageDown: callout.step(wheel, -5); break
                case Qt.Key_Home: callout.step(wheel, -wheel.currentIndex); break
                case Qt.Key_End: callout.step(wheel, wheel.count - 1 - wheel.currentIndex); break
                case Qt.Key_Escape:
                case Qt.Key_Back:
                case Qt.Key_Return:
                case Qt.Key_Enter: callout.leave(0); break
                case Qt.Key_Tab:
                case Qt.Key_Backtab: {
                    const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
                    const target = forward ? wheel.tabNext : wheel.tabPrevious
                    if (target)
                        target.spin.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                    else
                        callout.leave(forward ? 1 : -1)
                    break
                }
                default: event.accepted = false; return
                }
                event.accepted = true
            }
            FocusRing {}
        }
    }

    contentItem: Row {
        id: ds
        objectName: "ds"
        spacing: Density.dp(4)
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Tarikh lahir")

        Wheel {
            id: day
            keyFocus: true
            tabNext: month
            // The row the user settled on: kept when the wheel gets fewer or
            // more rows (a shorter month, the months so far of this year).
            property int kept: 0
            onCountChanged: if (count > 0) currentIndex = Math.min(kept, count - 1)
            objectName: "dsDay"
            width: Density.dp(54)
            height: Density.dp(170)
            visibleItemCount: 5
            model: callout.logic ? callout.logic.daysIn(callout.firstYear + year.currentIndex, month.currentIndex + 1) : 31
            delegate: wheelRow
            function labelFor(index, value) { return String(index + 1) }
            onMovingChanged: if (!moving) { kept = currentIndex; callout.choose() }
            name: qsTr("Hari")
            Loader { anchors.fill: parent; sourceComponent: rules }
        }
        Wheel {
            id: month
            tabPrevious: day
            tabNext: year
            valueText: callout.monthNames[currentIndex] || ""
            // The row the user settled on: kept when the wheel gets fewer or
            // more rows (a shorter month, the months so far of this year).
            property int kept: 0
            onCountChanged: if (count > 0) currentIndex = Math.min(kept, count - 1)
            objectName: "dsMonth"
            width: Density.dp(64)
            height: Density.dp(170)
            visibleItemCount: 5
            model: callout.logic ? callout.logic.monthsIn(callout.firstYear + year.currentIndex) : 12
            delegate: wheelRow
            function labelFor(index, value) { return callout.monthNames[index] }
            onMovingChanged: if (!moving) { kept = currentIndex; callout.choose() }
            name: qsTr("Bulan")
            Loader { anchors.fill: parent; sourceComponent: rules }
        }
        Wheel {
            id: year
            property int kept: 0 // as on the other wheels; its rows never change
            tabPrevious: month
            value: callout.firstYear + currentIndex
            minimumValue: callout.firstYear
            maximumValue: callout.lastYear
            objectName: "dsYear"
            width: Density.dp(76)
            height: Density.dp(170)
            visibleItemCount: 5
            model: callout.lastYear - callout.firstYear + 1
            delegate: wheelRow
            function labelFor(index, value) { return String(callout.firstYear + index) }
            onMovingChanged: if (!moving) callout.choose()
            name: qsTr("Tahun")
            Loader { anchors.fill: parent; sourceComponent: rules }
        }
    }
}
