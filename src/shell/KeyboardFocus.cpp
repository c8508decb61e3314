/*
 * Filters the events of the whole application, but acts only on those sent to a QQuickWindow: they
 * set the keyboard-or-pointer flag and let a Tab out of a multi-line field through leave(). Each
 * change of the focus object runs reveal(), which climbs the item's parents and shifts the
 * Flickables among them by show(). scroll() picks one Flickable and moves it by a key's distance.
 * Both ways of scrolling set the position through within(), so neither can pass the bounds of the
 * content.
 */
#include "shell/KeyboardFocus.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <iterator>

#include "shell/Density.h"
#include "shell/ViewStack.h"

namespace {
// Tested by class name because Qt keeps the C++ class of Flickable private; ListView and GridView
// derive from it and match too. Null gives false.
bool isFlickable(const QQuickItem *item)
{
    return item && item->inherits("QQuickFlickable");
}

bool isMultiLineEdit(const QQuickItem *item)
{
    return item && item->inherits("QQuickTextEdit");
}

// A property the object lacks reads as 0.
qreal real(const QObject *object, const char *name)
{
    return object->property(name).toReal();
}

// Looks at the vertical axis only. The half unit of slack keeps a rounding difference from
// counting as something to scroll.
bool canScroll(const QQuickItem *flick)
{
    return flick->isVisible() && flick->property("interactive").toBool()
        && real(flick, "contentHeight") > flick->height() + 0.5;
}

// A content position of a Flickable along one axis, kept within its content
// and the margins around it.
qreal within(const QQuickItem *flick, qreal position, bool vertical)
{
    const qreal origin = real(flick, vertical ? "originY" : "originX");
    const qreal lead = real(flick, vertical ? "topMargin" : "leftMargin");
    const qreal trail = real(flick, vertical ? "bottomMargin" : "rightMargin");
    const qreal content = real(flick, vertical ? "contentHeight" : "contentWidth");
    const qreal extent = vertical ? flick->height() : flick->width();
    const qreal low = origin - lead;
    // With origin 0, margins of 10, content 1000 and height 400 the range is -10 to 610. Content
    // shorter than the view would put the upper bound below the lower one, which std::clamp does
    // not allow, so the range then shrinks to `low`.
    const qreal high = std::max(low, origin + content + trail - extent);
    return std::clamp(position, low, high);
}

// Moves a Flickable along one axis so that [from, to) of its own frame
// shows, with a little room; keeps within the content's bounds.
void show(QQuickItem *flick, qreal from, qreal to, bool vertical)
{
    const char *pos = vertical ? "contentY" : "contentX";
    const qreal extent = vertical ? flick->height() : flick->width();
    const qreal content = real(flick, vertical ? "contentHeight" : "contentWidth");
    if (content <= extent + 0.5)
        return;
    const qreal room = Density::instance()->dp(8);
    qreal delta = 0;
    // An item larger than the view is aligned by its start. With extent 400 and room 8, an item at
    // -20 to 30 gives -28 and one at 380 to 430 gives 38; one fully in sight leaves delta at 0.
    if (from < 0 || to - from > extent)
        delta = from - room;
    else if (to > extent)
        delta = to - extent + room;
    if (qFuzzyIsNull(delta))
        return;
    flick->setProperty(pos, within(flick, real(flick, pos) + delta, vertical));
}
} // namespace

KeyboardFocus::KeyboardFocus()
{
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, &KeyboardFocus::focusObjectChanged);
}

KeyboardFocus *KeyboardFocus::instance()
{
    // Made on the first call and never deleted; the constructor uses qApp, so the application
    // object must exist by then.
    static auto *focus = new KeyboardFocus;
    return focus;
}

KeyboardFocus *KeyboardFocus::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine could delete the object that instance() goes on handing out.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void KeyboardFocus::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    // Qt Quick sends a key on from the window to its items, and this filter sees those deliveries
    // too; looking at windows alone handles the key once.
    auto *window = qobject_cast<QQuickWindow *>(watched);
    if (!window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Escape:
            setVisible(true);
            break;
        default:
            break;
        }
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // While a screen slides the stack takes no key at all.
        const ViewStack *stack = ViewStack::application();
        // Filters on the application run before those on the window, so the stack has not yet had
        // its chance to drop this key; without the check the focus would move in the middle of a
        // slide.
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            && !(stack && stack->transitionRunning()) && isMultiLineEdit(window->activeFocusItem())) {
            // A multi-line field would type a TAB and keep the focus.
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            // True swallows the Tab once the focus has moved; with nowhere to go the field still
            // receives it.
            return leave(window->activeFocusItem(), forward);
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        setVisible(false);
        return false;
    default:
        return false;
    }
}

bool KeyboardFocus::leave(QQuickItem *from, bool forward)
{
    if (!from)
        return false;
    // The guard ends the walk after 1000 steps, should the chain circle among the children.
    QQuickItem *next = from->nextItemInFocusChain(forward);
    // The chain may first walk into `from`'s own children.
    for (int guard = 0; next && next != from && from->isAncestorOf(next) && guard < 1000; ++guard)
        next = next->nextItemInFocusChain(forward);
    // The chain wraps around, so arriving back at `from` means there is no other stop.
    if (!next || next == from)
        return false;
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void KeyboardFocus::reveal(QQuickItem *item)
{
    if (!item)
        return;
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!isFlickable(p))
            continue;
        // Mapped afresh for each Flickable, because an inner one that has just moved changes where
        // the item lies in the outer one. The result is in the view's frame, where 0 is its
        // visible edge.
        const QRectF r = item->mapRectToItem(p, QRectF(0, 0, item->width(), item->height()));
        show(p, r.top(), r.bottom(), true);
        show(p, r.left(), r.right(), false);
    }
}

void KeyboardFocus::focusObjectChanged(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object))
        reveal(item);
}

bool KeyboardFocus::scroll(QQuickItem *screen, int key)
{
    // Any other key is turned down before the screen is searched.
    static constexpr int kScrollKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                          Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    if (std::find(std::begin(kScrollKeys), std::end(kScrollKeys), key) == std::end(kScrollKeys))
        return false;
    if (!screen)
        return false;
    QQuickItem *flick = nullptr;
    if (QQuickWindow *window = screen->window()) {
        // The nearest one that can scroll wins; a list that fits its view is passed over for the
        // one around it.
        for (QQuickItem *p = window->activeFocusItem(); p && p != screen; p = p->parentItem()) {
            if (isFlickable(p) && canScroll(p)) {
                flick = p;
                break;
            }
        }
    }
    if (!flick) {
        // Breadth first: the screen's main scroller before the lists inside it.
        QList<QQuickItem *> queue{screen};
        while (!queue.isEmpty() && !flick) {
            QQuickItem *item = queue.takeFirst();
            // A Flickable that cannot scroll is still searched for one inside it, while a hidden
            // item is dropped with its whole subtree.
            if (item != screen && isFlickable(item) && canScroll(item))
                flick = item;
            else if (item->isVisible())
                queue.append(item->childItems());
        }
    }
    if (!flick)
        return false;
    const qreal line = Density::instance()->dp(40);
    // A tenth of the view stays in sight for context: a height of 500 moves by 450.
    const qreal page = flick->height() * 0.9;
    qreal delta = 0;
    switch (key) {
    case Qt::Key_Up: delta = -line; break;
    case Qt::Key_Down: delta = line; break;
    case Qt::Key_PageUp: delta = -page; break;
    case Qt::Key_PageDown: delta = page; break;
    // Far beyond any real content; within() cuts it down to the first or last position.
    case Qt::Key_Home: delta = -1e9; break;
    case Qt::Key_End: delta = 1e9; break;
    }
    const qreal before = real(flick, "contentY");
    const qreal after = within(flick, before + delta, true);
    // qFuzzyCompare is relative and useless against 0, hence the added 1. Up at the very top gives
    // 0 before and after, so the caller learns that nothing moved.
    if (qFuzzyCompare(before + 1, after + 1))
        return false;
    flick->setProperty("contentY", after);
    return true;
}
