#include "components/TextInputHint.h"

#include <QMetaObject>

TextInputHint::TextInputHint(QObject *parent)
    : QObject(parent)
{
    // Initialisation runs once the owner has set the field up (hint, text,
    // background), just after the current pass.
    QMetaObject::invokeMethod(this, &TextInputHint::initialize, Qt::QueuedConnection);
}

void TextInputHint::initialize()
{
    m_rememberedBackground = m_backgroundColor;
    if (m_text.isEmpty())
        showHint();
}

TextInputHint::TextInputHint(const QString &hint, QObject *parent)
    : TextInputHint(parent)
{
    m_hint = hint;
}

void TextInputHint::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void TextInputHint::setHint(const QString &hint)
{
    if (m_hint == hint)
        return;
    m_hint = hint;
    // Not shown here: the hint shows the next time the field shows it.
    emit hintChanged();
    scheduleCommit();
    emit valueCommit();
}

void TextInputHint::setHintColor(const QColor &color)
{
    if (m_hintColor == color)
        return;
    m_hintColor = color;
    emit hintColorChanged();
}

void TextInputHint::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void TextInputHint::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editableChanged = true;
    m_editable = editable;
    emit editableChanged();
    scheduleCommit();
}

void TextInputHint::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    emit backgroundColorChanged();
}

void TextInputHint::setPassword(bool password)
{
    if (m_password == password)
        return;
    m_password = password;
    emit passwordChanged();
}

void TextInputHint::showHint()
{
    if (m_hint.isEmpty() || !m_enabled)
        return;
    // Not an overlay: the hint becomes the text, so text() reads the hint.
    setText(QString());
    setText(m_hint);
}

void TextInputHint::focusIn()
{
    if (m_text == m_hint && m_enabled && m_editable)
        setText(QString());
}

void TextInputHint::focusOut()
{
    if (m_text.isEmpty() && m_enabled && m_editable)
        showHint();
}

void TextInputHint::scheduleCommit()
{
    if (m_commitScheduled)
        return;
    m_commitScheduled = true;
    QMetaObject::invokeMethod(this, &TextInputHint::commitProperties, Qt::QueuedConnection);
}

void TextInputHint::commitProperties()
{
    m_commitScheduled = false;
    // Only an editable change moves the background: a later pass while
    // read-only must not take the grey for the colour to come back to.
    if (!m_editableChanged)
        return;
    m_editableChanged = false;
    if (m_editable) {
        setBackgroundColor(m_rememberedBackground);
    } else {
        m_rememberedBackground = m_backgroundColor;
        setBackgroundColor(kReadOnlyBackground);
        emit textChanged(); // the display shows the text again
    }
}

void TextInputHint::keyPressed(int keyCode)
{
    if (keyCode == 13)
        emit enterPressed();
}
