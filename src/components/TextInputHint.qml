import QtQuick
import QtQuick.Templates as T
import MyKuvero

// The field of a TextInputHint (`input`): shows its text, reports edits,
// focus changes and Enter. While the hint is the text it is drawn muted, so
// a user tells it from typed text; it is still the field's text.
// A bare template that draws itself (no style loads for it), the
// placeholder included.
T.TextField {
    id: field
    property QtObject input
    readonly property bool showingHint: input ? input.showingHint : false

    text: input ? input.text : ""
    enabled: input ? input.enabled : true
    readOnly: input ? !input.editable : false
    // A password field masks at all times, so a reader never speaks what
    // is typed there; its hint is drawn over the masked text instead.
    readonly property bool password: input ? input.password : false
    echoMode: password ? TextInput.Password : TextInput.Normal
    color: showingHint ? (password ? "transparent" : hintTextColor) : "#3B2314"
    readonly property color hintTextColor: "#6E5E50"
    font.italic: showingHint
    font.pixelSize: Density.dp(16)
    selectionColor: "#F4B63F"
    selectedTextColor: "#3B2314"
    implicitWidth: Math.max(Density.dp(120), placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Density.dp(40)
    verticalAlignment: TextInput.AlignVCenter
    placeholderTextColor: "#A8958A"
    leftPadding: Density.dp(10)
    rightPadding: Density.dp(10)
    opacity: enabled ? 1.0 : 0.5

    // A screen reader speaks the field's hint as its name.
    Accessible.role: Accessible.EditableText
    Accessible.name: input ? input.hint : ""
    Accessible.passwordEdit: password
    // Qt 6.4 gives no name to a field that masks its text (the name must
    // not leak it), so a password field says what it is for in its
    // description; the reader speaks that with the role.
    Accessible.description: password ? Accessible.name || (input ? input.hint : "") : placeholderText

    Text {
        objectName: "passwordHint"
        visible: field.password && field.showingHint
        anchors.fill: parent
        leftPadding: field.leftPadding
        rightPadding: field.rightPadding
        verticalAlignment: Text.AlignVCenter
        text: field.input ? field.input.hint : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: field.font
        color: field.hintTextColor
        Accessible.ignored: true
    }
    FocusRing {}

    Text {
        id: placeholder
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        text: field.placeholderText
        font: field.font
        color: field.placeholderTextColor
        verticalAlignment: field.verticalAlignment
        elide: Text.ElideRight
        visible: !field.length && !field.preeditText
        Accessible.ignored: true
    }

    background: Rectangle {
        color: field.input ? field.input.backgroundColor : "white"
        border.color: field.activeFocus ? "#B3261E" : "#D9C7B0"
        border.width: field.activeFocus ? Density.dp(2) : Density.dp(1)
        radius: Density.dp(5)
    }
    onTextEdited: if (input) input.text = text
    // A text set from outside shows from its start, not its tail.
    onTextChanged: if (!activeFocus) cursorPosition = 0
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
