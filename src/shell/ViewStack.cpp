/*
 * Keeps the screens as rows of a list model and filters the window's input for them. A push or pop
 * starts with beginChange(), edits the rows, sends its signals and then runs the hooks of the
 * screen now on top. Screens that slide out wait in m_leaving or m_droppedWhenSlid until
 * endSlide(), which runs when transitionRunning turns false, or directly when nothing slides. The
 * input filter reads that same flag, and compares m_changeSerial with its value at the last
 * admitted press to recognise a tap meant for the previous screen.
 */
#include "shell/ViewStack.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <utility>

#include "shell/ScreenRegistry.h"
#include "shell/View.h"

namespace {
// Turns null by itself when the stack is destroyed, so application() never returns a dangling
// pointer.
QPointer<ViewStack> s_application;
}

ViewStack::ViewStack(QObject *parent)
    : QAbstractListModel(parent)
    , m_popups(new ObservableList(this))
    , m_webViews(new ObservableList(this))
{
}

ViewStack::~ViewStack()
{
    // The views are children of the stack, but QObject would delete them only after the stack's
    // own members are gone. Deleting them here lets their destructors still find a whole stack.
    for (Entry &entry : m_entries)
        delete entry.view.data();
    for (Entry &entry : m_leaving)
        delete entry.view.data();
}

ViewStack *ViewStack::application()
{
    return s_application;
}

void ViewStack::setApplication(ViewStack *stack)
{
    s_application = stack;
}

QUrl ViewStack::windowLayout()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/MyKuvero/shell/Main.qml"));
}

ViewStack *ViewStack::create(QQmlEngine *, QJSEngine *)
{
    // Hands out the stack given to setApplication() and makes none, so that call has to come
    // before QML first uses the singleton. C++ ownership keeps the engine from deleting it.
    ViewStack *stack = application();
    QJSEngine::setObjectOwnership(stack, QJSEngine::CppOwnership);
    return stack;
}

View *ViewStack::makeView(Entry &entry)
{
    const ScreenRegistry::Screen *screen = ScreenRegistry::find(entry.kind);
    if (!screen)
        return nullptr;
    View *view = screen->make();
    view->setParent(this);
    // Attached before the entry points to it, so whoever finds the view through the model sees its
    // kind and data already set.
    view->attach(this, entry.kind, entry.data);
    entry.view = view;
    return view;
}

void ViewStack::notifyRow(int row)
{
    const QModelIndex index = this->index(row);
    // No roles are named, which tells the presenter to read all of them again.
    emit dataChanged(index, index);
}

void ViewStack::coverTop()
{
    if (m_entries.isEmpty())
        return;
    Entry &top = m_entries.last();
    const int row = depth() - 1;
    if (top.view && !ScreenRegistry::keptAlive(top.kind))
        m_droppedWhenSlid.append(row); // it slides out first
    notifyRow(row);
}

void ViewStack::endSlide()
{
    if (!m_leaving.isEmpty()) {
        // The popped screens are the rows after the stack: with depth 2 and one leaving, row 2
        // goes. The list is emptied between the two calls so that rowCount() agrees with what was
        // announced.
        beginRemoveRows(QModelIndex(), depth(), depth() + int(m_leaving.size()) - 1);
        const QList<Entry> gone = std::exchange(m_leaving, {});
        endRemoveRows();
        for (const Entry &entry : gone) {
            if (entry.view)
                entry.view->deleteLater();
        }
    }
    // Taking the list out first means a nested call finds it empty. A row that is on top again, or
    // no longer in the stack, is left alone.
    for (const int row : std::exchange(m_droppedWhenSlid, {})) {
        // Deferred: the covered screen's own handler is usually what pushed.
        if (row >= depth() - 1 || !m_entries[row].view)
            continue;
        // The row drops its pointer and tells the presenter before the object goes, so no binding
        // is left reading a dead screen.
        QObject *gone = m_entries[row].view;
        m_entries[row].view = nullptr;
        notifyRow(row);
        gone->deleteLater();
    }
}

void ViewStack::uncoverTop()
{
    if (m_entries.isEmpty())
        return;
    const int row = depth() - 1;
    Entry &top = m_entries.last();
    View *view = qobject_cast<View *>(top.view.data());
    // An empty pointer means the screen was destroyed while covered, so it is made again and gets
    // its creation step; a kept one only gets viewActivate().
    if (!view) {
        view = makeView(top);
        notifyRow(row);
        if (view)
            view->creationComplete();
    } else {
        notifyRow(row);
    }
    emit activeViewChanged();
    // The signal or creationComplete() may itself have pushed or popped, and a screen that is no
    // longer on top must not be activated.
    if (view && view == activeView())
        view->viewActivate();
}

void ViewStack::beginChange(Transition transition)
{
    ++m_changeSerial;
    emit aboutToChange(transition);
    // Needed even if the presenter has just ended the slide, since there may be no presenter; with
    // nothing waiting it does nothing.
    endSlide();
    setTransition(transition);
}

void ViewStack::pushView(const QString &kind, const QVariant &data, Transition transition)
{
    // Checked before anything changes, so an unknown kind leaves both the stack and a running
    // slide as they were.
    if (!ScreenRegistry::find(kind)) {
        qWarning("ViewStack: no screen named %s", qPrintable(kind));
        return;
    }
    beginChange(transition);
    coverTop();
    const int row = depth();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(Entry{kind, data, nullptr});
    // Made before endInsertRows(), so the presenter finds the view in place as soon as it hears of
    // the row.
    View *view = makeView(m_entries.last());
    endInsertRows();
    if (row > 0)
        notifyRow(row - 1); // no longer on top
    emit depthChanged();
    emit activeViewChanged();
    if (view) {
        // Runs after the row and signals are complete, so the hook can navigate; if it does,
        // viewActivate() is skipped for this screen.
        view->creationComplete();
        if (view == activeView())
            view->viewActivate();
    }
    // If a slide began while the signals above ran, setTransitionRunning(false) does this clearing
    // later instead.
    if (!m_transitionRunning)
        endSlide(); // nothing slides
}

void ViewStack::popView(Transition transition)
{
    // The first screen cannot be popped.
    if (depth() <= 1)
        return;
    beginChange(transition);
    const int row = depth() - 1;
    if (transition != NoTransition && m_entries.last().view) {
        // Its row stays, past the top, while it slides out.
        m_leaving.append(m_entries.takeLast());
        // The number of rows is unchanged, so none is announced as removed: depth 3 becomes depth
        // 2 plus one leaving, and row 2 merely stops being the top.
        notifyRow(row);
    } else {
        beginRemoveRows(QModelIndex(), row, row);
        Entry gone = m_entries.takeLast();
        endRemoveRows();
        if (gone.view)
            gone.view->deleteLater();
    }
    emit depthChanged();
    uncoverTop();
    if (!m_transitionRunning)
        endSlide(); // nothing slides
}

void ViewStack::popToFirstView()
{
    if (depth() <= 1)
        return;
    beginChange(NoTransition);
    // From depth 4 this removes rows 1 to 3 in one step; the screens between are neither remade
    // nor activated on the way.
    beginRemoveRows(QModelIndex(), 1, depth() - 1);
    // Copied out before the resize, which would otherwise lose the pointers still needed for
    // deletion.
    QList<Entry> gone = m_entries.mid(1);
    m_entries.resize(1);
    endRemoveRows();
    for (Entry &entry : gone) {
        if (entry.view)
            entry.view->deleteLater();
    }
    emit depthChanged();
    uncoverTop();
}

bool ViewStack::pushViewFrom(const QObject *from, const QString &kind, const QVariant &data, Transition transition)
{
    if (!from || from != activeView())
        return false;
    pushView(kind, data, transition);
    return true;
}

bool ViewStack::popViewFrom(const QObject *from, Transition transition)
{
    // popView() ignores a pop at depth 1 silently; testing it here lets the caller get false
    // instead of a success that did not happen.
    if (!from || from != activeView() || depth() <= 1)
        return false;
    popView(transition);
    return true;
}

void ViewStack::guardInput(QWindow *window)
{
    if (window)
        window->installEventFilter(this);
}

QQuickItem *ViewStack::modalLayer() const
{
    return m_modalLayer;
}

void ViewStack::setModalLayer(QQuickItem *layer)
{
    if (m_modalLayer == layer)
        return;
    m_modalLayer = layer;
    emit modalLayerChanged();
}

namespace {
// The newest pop-up drawn in the layer (its delegates are Loaders), if any.
QQuickItem *topPopUp(QQuickItem *layer)
{
    if (!layer)
        return nullptr;
    const QList<QQuickItem *> children = layer->childItems();
    // Backwards, because later children are the newer ones. A Loader without children has nothing
    // loaded yet and does not count.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->isVisible() && (*it)->inherits("QQuickLoader") && !(*it)->childItems().isEmpty())
            return *it;
    }
    return nullptr;
}

// An item counts as inside itself; a null item is inside nothing.
bool inside(QQuickItem *item, QQuickItem *scope)
{
    for (; item; item = item->parentItem()) {
        if (item == scope)
            return true;
    }
    return false;
}

// The next item of the window's Tab chain that lies inside `scope`.
QQuickItem *nextInside(QQuickItem *from, QQuickItem *scope, bool forward)
{
    // The chain runs through the whole window, so items outside `scope` are stepped over rather
    // than ending the search. It stops on returning to `from`, and the guard bounds it where that
    // never happens.
    QQuickItem *item = from ? from : scope;
    for (int guard = 0; guard < 10000; ++guard) {
        item = item->nextItemInFocusChain(forward);
        if (!item || item == from)
            break;
        if (inside(item, scope) && item->activeFocusOnTab())
            return item;
    }
    return nullptr;
}
} // namespace

bool ViewStack::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Wheel:
        // A filter drops an event by returning true, the opposite of admitting it.
        return !admitPointer(event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return !admitKey(qobject_cast<QWindow *>(watched), event);
    default:
        return false;
    }
}

bool ViewStack::admitPointer(QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::TouchBegin || type == QEvent::TabletPress;
    if (press) {
        // With an interval of 400 ms, a press at 1000 that pushes a screen raises the serial from
        // 5 to 6; a press at 1200 then finds 5 against 6 and only 200 ms gone, and is swallowed.
        // Had the first press changed nothing, both would pass. The order check also keeps the
        // unsigned difference from wrapping.
        const quint64 time = static_cast<QInputEvent *>(event)->timestamp();
        const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // The second press of a double tap after the first one changed the
        // stack belongs to the screen the user tapped, not to the new one.
        // (An event without a time cannot be told apart.)
        const bool secondTap = m_havePress && time != 0 && m_lastPressSerial != m_changeSerial
                               && time >= m_lastPressTime && time - m_lastPressTime < interval;
        m_pressSwallowed = m_transitionRunning || secondTap;
        // A swallowed press is not recorded, so further taps are still measured from the last one
        // admitted.
        if (!m_pressSwallowed) {
            m_havePress = true;
            m_lastPressTime = time;
            m_lastPressSerial = m_changeSerial;
        }
        return !m_pressSwallowed;
    }
    // A wheel turn has no release, so it leaves the state of the current press alone.
    if (type == QEvent::Wheel)
        return !m_transitionRunning;
    const bool ends = type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd
                      || type == QEvent::TouchCancel || type == QEvent::TabletRelease;
    // Moves and the release share the fate of their press. A screen thus never gets a release
    // without its press, and an item pressed before a slide began still gets its release.
    const bool swallowed = m_pressSwallowed || (type == QEvent::MouseButtonDblClick && m_transitionRunning);
    if (ends)
        m_pressSwallowed = false;
    return !swallowed;
}

bool ViewStack::admitKey(QWindow *window, QEvent *event)
{
    if (m_transitionRunning)
        return false;
    QQuickItem *popup = topPopUp(m_modalLayer);
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    // With no pop-up open, keys go on to the screen as usual.
    if (!popup || !quickWindow)
        return true;
    // A modal pop-up takes the keyboard: the screen beneath gets no key.
    QQuickItem *focus = quickWindow->activeFocusItem();
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && event->type() != QEvent::KeyRelease) {
        // A ShortcutOverride comes ahead of the press; both are dropped, but only the press moves
        // the focus, so one Tab makes one step.
        if (event->type() == QEvent::KeyPress) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (QQuickItem *next = nextInside(inside(focus, popup) ? focus : popup, popup, forward))
                next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return false;
    }
    // The first key after a pop-up opens may find the focus still on the screen beneath. It is
    // pulled into the pop-up, and the key passes only if the focus really arrived there.
    if (!inside(focus, popup)) {
        popup->forceActiveFocus(Qt::OtherFocusReason);
        if (!inside(quickWindow->activeFocusItem(), popup))
            return false;
    }
    return true;
}

View *ViewStack::activeView() const
{
    return m_entries.isEmpty() ? nullptr : qobject_cast<View *>(m_entries.last().view.data());
}

View *ViewStack::viewAt(int index) const
{
    return index >= 0 && index < depth() ? qobject_cast<View *>(m_entries.at(index).view.data()) : nullptr;
}

QString ViewStack::kindAt(int index) const
{
    return index >= 0 && index < depth() ? m_entries.at(index).kind : QString();
}

QStringList ViewStack::kinds() const
{
    QStringList out;
    for (const Entry &entry : m_entries)
        out.append(entry.kind);
    return out;
}

void ViewStack::setTransition(Transition transition)
{
    if (m_transition == transition)
        return;
    m_transition = transition;
    emit transitionChanged();
}

void ViewStack::setScreenWidth(qreal width)
{
    if (qFuzzyCompare(m_screenWidth, width))
        return;
    m_screenWidth = width;
    emit screenSizeChanged();
}

void ViewStack::setScreenHeight(qreal height)
{
    if (qFuzzyCompare(m_screenHeight, height))
        return;
    m_screenHeight = height;
    emit screenSizeChanged();
}

void ViewStack::setTransitionRunning(bool running)
{
    if (m_transitionRunning == running)
        return;
    m_transitionRunning = running;
    emit transitionRunningChanged();
    // Comes after the signal, so listeners hear that the slide has ended before the rows go.
    if (!running)
        endSlide();
}

int ViewStack::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : depth() + int(m_leaving.size());
}

QVariant ViewStack::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    // With depth 2 and one screen leaving, row 2 reads m_leaving[0]; the top test below compares
    // it with 1, so a leaving screen never reports itself as top.
    const Entry &entry = row < depth() ? m_entries.at(row) : m_leaving.at(row - depth());
    switch (role) {
    case ViewRole:
        return QVariant::fromValue(entry.view.data());
    case SourceRole:
        return ScreenRegistry::layout(entry.kind);
    case IsTopRole:
        return row == depth() - 1;
    case KindRole:
        return entry.kind;
    default:
        return {};
    }
}

QHash<int, QByteArray> ViewStack::roleNames() const
{
    return {{ViewRole, "view"}, {SourceRole, "source"}, {IsTopRole, "isTop"}, {KindRole, "kind"}};
}
