#pragma once

#include <QAccessible>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>

#include "UiHarness.h"

// What a person without a pointer meets on the window: every item the
// accessibility tree shows, and the Tab chain. audit() lists every problem
// with an actionable control (one a pointer could act on, or one that says
// it acts): no role, no name, no working press action, no place in the Tab
// order.
namespace A11y {

// Connected signals are what make an action act; QObject keeps that knowledge
// to itself and its subclasses.
struct SignalPeek : QObject
{
    bool connected(const QMetaMethod &signal) const { return isSignalConnected(signal); }
};

inline bool signalConnected(const QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == name
            && static_cast<const SignalPeek *>(object)->connected(m))
            return true;
    }
    return false;
}

inline QObject *accessibleAttached(const QObject *item)
{
    for (QObject *child : item->children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

// The reader's action is handled: the item's Accessible.on<Action>Action.
inline bool handles(const QObject *item, const char *action)
{
    const QObject *attached = accessibleAttached(item);
    return attached && signalConnected(attached, action);
}

inline QString describe(const QQuickItem *item)
{
    QStringList path;
    for (const QQuickItem *p = item; p && path.size() < 4; p = p->parentItem()) {
        const QString name = p->objectName();
        path.prepend(name.isEmpty() ? QString::fromLatin1(p->metaObject()->className()).section(QLatin1Char('_'), 0, 0)
                                    : name);
    }
    return path.join(QLatin1Char('/'));
}

// The Tab chain from `start` (a pop-up keeps its own).
inline QSet<QQuickItem *> tabChain(QQuickItem *start)
{
    QSet<QQuickItem *> chain;
    QQuickItem *item = start->nextItemInFocusChain(true);
    while (item && item != start && !chain.contains(item) && chain.size() < 5000) {
        chain.insert(item);
        item = item->nextItemInFocusChain(true);
    }
    return chain;
}

inline void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out, int depth = 0)
{
    if (!iface || depth > 80)
        return;
    out.append(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out, depth + 1);
}

// The shown items of the tree, in reading order.
inline QList<QAccessibleInterface *> shown(QQuickWindow *window)
{
    QList<QAccessibleInterface *> all;
    collect(QAccessible::queryAccessibleInterface(window), all);
    QList<QAccessibleInterface *> out;
    for (QAccessibleInterface *iface : all) {
        auto *item = qobject_cast<QQuickItem *>(iface->object());
        if (item && item->isVisible() && !iface->state().invisible)
            out.append(iface);
    }
    return out;
}

inline bool actsRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::Link:
    case QAccessible::ListItem:
    case QAccessible::PageTab:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::MenuItem:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

inline bool inItemView(const QQuickItem *item, const QSet<QQuickItem *> &chain)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem())
        if (p->inherits("QQuickItemView") && chain.contains(p))
            return true;
    return false;
}

inline QStringList audit(QQuickWindow *window)
{
    QStringList problems;
    const QSet<QQuickItem *> windowChain = tabChain(window->contentItem());
    QSet<QQuickItem *> covered; // items a person without a pointer can act on
    for (QAccessibleInterface *iface : shown(window)) {
        auto *item = qobject_cast<QQuickItem *>(iface->object());
        const QAccessible::Role role = iface->role();
        const bool field = role == QAccessible::EditableText;
        if ((!actsRole(role) && !field) || iface->state().disabled || !item->isEnabled())
            continue;
        const QString what = describe(item);
        QQuickItem *popup = item;
        while (popup && !popup->inherits("QQuickPopupItem"))
            popup = popup->parentItem();
        const QSet<QQuickItem *> chain = popup ? tabChain(popup) : windowChain;
        // Qt gives a password field no name at all (it must not leak what is
        // typed); its description says what it is for.
        const QString name = iface->state().passwordEdit ? iface->text(QAccessible::Description)
                                                         : iface->text(QAccessible::Name);
        if (name.trimmed().isEmpty())
            problems << what + QStringLiteral(": no name");
        // A row, a link or a cross inside a list is reached through the list,
        // which moves the focus to it.
        const bool reachable = chain.contains(item) || (iface->state().focusable && inItemView(item, chain));
        if (!reachable)
            problems << what + QStringLiteral(": not in the Tab order");
        if (role == QAccessible::SpinBox) {
            if (!handles(item, "increaseAction") || !handles(item, "decreaseAction"))
                problems << what + QStringLiteral(": no increase or decrease action");
        } else if (!field && !handles(item, "pressAction")) {
            problems << what + QStringLiteral(": press action does nothing");
        }
        covered.insert(item);
    }
    // Whatever a pointer can act on is one of those, or carries one.
    const QList<QQuickItem *> items = UiHarness::findAll(window->contentItem(), [](QQuickItem *) { return true; });
    for (QQuickItem *item : items) {
        bool acts = false;
        for (QObject *child : item->children()) {
            if (child->objectName() == QLatin1String("blankTap"))
                continue;
            if (child->inherits("QQuickTapHandler") && signalConnected(child, "tapped"))
                acts = true;
            if (child->inherits("QQuickMouseArea") && static_cast<QQuickItem *>(child)->isVisible()
                && static_cast<QQuickItem *>(child)->isEnabled() && signalConnected(child, "clicked"))
                acts = true;
        }
        if (!acts)
            continue;
        bool ok = covered.contains(item);
        for (QQuickItem *child : item->childItems())
            ok = ok || covered.contains(child);
        // A row of a date wheel: the wheel is the control.
        for (QQuickItem *p = item->parentItem(); p && !ok; p = p->parentItem()) {
            if (p->inherits("QQuickTumbler"))
                for (QQuickItem *child : p->childItems())
                    ok = ok || covered.contains(child);
        }
        if (!ok)
            problems << describe(item) + QStringLiteral(": acts on a tap but has no accessible control");
    }
    return problems;
}

} // namespace A11y
