import QtQuick
import MyKuvero

// A TabStop that acts: Return, Enter, Space and the reader's press action
// emit `activated` (never while disabled). For rows, cells, links and
// crosses drawn from plain items.
TabStop {
    id: action
    signal activated()
    role: Accessible.Button

    function activate() {
        if (enabled && visible)
            activated()
    }
    Accessible.onPressAction: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()
}
