import QtQuick
import QtQuick.Controls
import MyKuvero

// The field of a TextInputHint: shows its text, reports edits, focus and Enter.
TextField {
    id: field
    property QtObject input
    text: input ? input.text : ""
    enabled: input ? input.enabled : true
    readOnly: input ? !input.editable : false
    echoMode: input && input.password && !input.showingHint ? TextInput.Password : TextInput.Normal
    Accessible.name: input ? input.hint : ""
    background: Rectangle {
        color: field.input ? field.input.backgroundColor : "white"
        border.color: field.activeFocus ? "#C0392B" : "#D9C7B0"
        radius: Density.dp(4)
    }
    onTextEdited: if (input) input.text = text
    onActiveFocusChanged: {
        if (!input)
            return
        if (activeFocus) input.focusIn(); else input.focusOut()
    }
    Keys.onReturnPressed: (event) => { if (input) input.keyPressed(13); event.accepted = false }
    Keys.onEnterPressed: (event) => { if (input) input.keyPressed(13); event.accepted = false }
}
