import QtQuick
import MyKuvero

// Lays a keyboard stop over the item it is declared in (its parent): the
// reader hears `name` (and `description`) with `role`, the focus ring shows
// around it. Inside a list the list is the Tab stop and moves the focus along
// its rows, so a row's stop sets `tabStop` false and `focus` to its being the
// list's current row; `tabNext` and `tabPrevious` then name where Tab and
// Shift+Tab go from here, and `tabScope` (the list) is left past the ends.
Item {
    id: stop
    property string name
    property string description
    property int role: Accessible.StaticText
    property bool tabStop: true
    property Item tabNext: null
    property Item tabPrevious: null
    property Item tabScope: null

    anchors.fill: parent
    activeFocusOnTab: tabStop
    Accessible.role: role
    Accessible.name: name
    Accessible.description: description
    Accessible.focusable: true

    // Tab and Shift+Tab from here; false leaves them to the Tab chain.
    function moveFocus(forward) {
        const target = forward ? tabNext : tabPrevious
        if (target && target.visible && target.enabled) {
            target.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            return true
        }
        if (tabScope)
            return KeyboardFocus.leave(tabScope, forward)
        return false
    }
    Keys.onTabPressed: (event) => { event.accepted = moveFocus(!(event.modifiers & Qt.ShiftModifier)) }
    Keys.onBacktabPressed: (event) => { event.accepted = moveFocus(false) }

    FocusRing {}
}
