import QtQuick
import QtQuick.Controls
import MyKuvero

// The field of a TextInputHint (`input`): shows its text, reports edits,
// focus changes and Enter. While the hint is the text it is drawn muted, so
// a user tells it from typed text; it is still the field's text.
TextField {
    id: field
    property QtObject input
    readonly property bool showingHint: input ? input.showingHint : false

    text: input ? input.text : ""
    enabled: input ? input.enabled : true
    readOnly: input ? !input.editable : false
    echoMode: input && input.password && !showingHint ? TextInput.Password : TextInput.Normal
    color: showingHint ? "#8C7B6B" : "#3B2314"
    font.italic: showingHint
    font.pixelSize: Density.dp(16)
    selectionColor: "#F4B63F"
    selectedTextColor: "#3B2314"
    implicitHeight: Density.dp(40)
    leftPadding: Density.dp(10)
    rightPadding: Density.dp(10)
    opacity: enabled ? 1.0 : 0.5

    // A screen reader speaks the field's hint as its name.
    Accessible.role: Accessible.EditableText
    Accessible.name: input ? input.hint : ""
    Accessible.passwordEdit: input ? input.password : false

    background: Rectangle {
        color: field.input ? field.input.backgroundColor : "white"
        border.color: field.activeFocus ? "#B3261E" : "#D9C7B0"
        border.width: field.activeFocus ? Density.dp(2) : Density.dp(1)
        radius: Density.dp(5)
    }
    onTextEdited: if (input) input.text = text
    onActiveFocusChanged: {
        if (!input)
            return
        if (activeFocus)
            input.focusIn()
        else
            input.focusOut()
    }
    Keys.onReturnPressed: (event) => { if (input) input.keyPressed(13); event.accepted = false }
    Keys.onEnterPressed: (event) => { if (input) input.keyPressed(13); event.accepted = false }
}
