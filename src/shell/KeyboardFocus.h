#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
#include <QQuickItem>

// The app's keyboard helper, one for the whole run. It tells whether the
// user is working by keyboard (focus rings show only then), keeps the item
// that takes the focus in sight inside every Flickable around it, lets Tab
// leave multi-line fields instead of typing a TAB, and scrolls a screen by
// the arrow and page keys.
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // True from a navigation key until the next press of a pointer.
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    static KeyboardFocus *instance();
    static KeyboardFocus *create(QQmlEngine *, QJSEngine *);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Scrolls the Flickable that holds the focus inside `screen` (or else the
    // first scrollable one in it) for Up, Down, Page Up, Page Down, Home and
    // End; false when the key is none of them or nothing could scroll.
    Q_INVOKABLE bool scroll(QQuickItem *screen, int key);
    // Moves the focus along the Tab chain from `from`, leaving its children
    // aside (a list leaves its rows, whose focus it moves itself).
    Q_INVOKABLE bool leave(QQuickItem *from, bool forward);
    // Brings `item` into view in every Flickable around it.
    Q_INVOKABLE void reveal(QQuickItem *item);

signals:
    void visibleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardFocus();
    void focusObjectChanged(QObject *object);

    bool m_visible = false;
};
