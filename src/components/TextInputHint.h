#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A one-line field whose hint is its text while it is empty and not being
// edited: reading text() then gives the hint, and forms compare text() with
// hint() to tell an unfilled field. The QML field (TextInputHint.qml) shows
// `text` and reports edits and focus changes here. A read-only field turns
// light grey and gets its earlier background back when editable again.
class TextInputHint : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TextInputHintLogic)
    QML_UNCREATABLE("screens own their fields")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString hint READ hint WRITE setHint NOTIFY hintChanged)
    Q_PROPERTY(QColor hintColor READ hintColor WRITE setHintColor NOTIFY hintColorChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(bool showingHint READ showingHint NOTIFY textChanged)
    Q_PROPERTY(bool password READ isPassword WRITE setPassword NOTIFY passwordChanged)

public:
    static inline const QColor kReadOnlyBackground = QColor(0xE5, 0xE5, 0xE5);

    explicit TextInputHint(QObject *parent = nullptr);
    TextInputHint(const QString &hint, QObject *parent);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString hint() const { return m_hint; }
    void setHint(const QString &hint);
    QColor hintColor() const { return m_hintColor; }
    void setHintColor(const QColor &color);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    bool showingHint() const { return !m_hint.isEmpty() && m_text == m_hint; }
    bool isPassword() const { return m_password; }
    void setPassword(bool password);

    Q_INVOKABLE void focusIn();
    Q_INVOKABLE void focusOut();
    // Puts the hint into the field (when it has one and is enabled).
    void showHint();
    // Runs once, just after construction: remembers the background and
    // shows the hint of an empty field.
    void initialize();
    // The deferred update pass that applies an editable change.
    void commitProperties();

signals:
    void textChanged();
    void hintChanged();
    void hintColorChanged();
    void enabledChanged();
    void editableChanged();
    void backgroundColorChanged();
    void passwordChanged();
    void valueCommit();
    // Enter (key code 13) in the field.
    void enterPressed();

public:
    Q_INVOKABLE void keyPressed(int keyCode);

private:
    void scheduleCommit();

    QString m_text;
    QString m_hint;
    QColor m_hintColor = QColor(0xC0, 0xC0, 0xC0);
    bool m_enabled = true;
    bool m_editable = true;
    QColor m_backgroundColor = QColor(Qt::white);
    QColor m_rememberedBackground;
    bool m_editableChanged = false;
    bool m_commitScheduled = false;
    bool m_password = false;
};
