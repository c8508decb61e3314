import QtQuick
import MyKuvero

// Inside a label that reports an outcome (a form's error, a status line):
// while the label shows a text the reader reaches it by Tab, and a new text
// takes the focus, so the reader speaks it as it appears.
TabStop {
    id: note
    name: parent ? parent.text : ""
    role: Accessible.AlertMessage
    visible: name !== ""
    onNameChanged: if (name !== "") announceLater.restart()
    Timer { id: announceLater; interval: 0; onTriggered: note.announce() }
    function announce() {
        if (note.visible && note.name !== "" && ViewStack.popups.count === 0)
            note.forceActiveFocus(Qt.OtherFocusReason)
    }
}
