/*
 * Keeps the screens as rows of a list model, bottom first, and makes, covers, uncovers and deletes
 * their views. A push covers the old top, inserts a row and then starts the new view; a pop
 * removes rows and lets uncoverTop() start or reactivate what lies beneath. A view is started in
 * two steps: creationComplete() once per made view, after the model has announced it, then
 * viewActivate() if it is still the active one. Views leave through deleteLater(), except when the
 * stack itself is destroyed.
 */
#include "platform/ViewStack.h"

#include <QJSEngine>

#include "views/ScreenRegistry.h"
#include "views/View.h"

namespace {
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
    // Deleted here rather than as children by the QObject destructor, so the views go while the
    // stack's own members still exist.
    for (Entry &entry : m_entries)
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

ViewStack *ViewStack::create(QQmlEngine *, QJSEngine *)
{
    ViewStack *stack = application();
    // Otherwise the QML engine would take ownership of the singleton and delete a stack it did not
    // make.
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
    // The view gets its stack, kind and data here; callers run creationComplete() later, once the
    // row is announced.
    view->attach(this, entry.kind, entry.data);
    entry.view = view;
    return view;
}

void ViewStack::notifyRow(int row)
{
    const QModelIndex index = this->index(row);
    emit dataChanged(index, index);
}

void ViewStack::coverTop()
{
    if (m_entries.isEmpty())
        return;
    Entry &top = m_entries.last();
    const int row = depth() - 1;
    if (top.view && !ScreenRegistry::keptAlive(top.kind)) {
        // Deferred: the covered screen's own handler is usually what pushed.
        QObject *gone = top.view;
        // The row gives up the view before it is deleted, so the presenter reads null instead of a
        // dying object.
        top.view = nullptr;
        notifyRow(row);
        gone->deleteLater();
    } else {
        notifyRow(row);
    }
}

void ViewStack::uncoverTop()
{
    if (m_entries.isEmpty())
        return;
    const int row = depth() - 1;
    Entry &top = m_entries.last();
    View *view = qobject_cast<View *>(top.view.data());
    // Null means coverTop() dropped the view, so it is made again from the entry's kind and data.
    // A kept-alive view skips creationComplete() and is only activated.
    if (!view) {
        view = makeView(top);
        notifyRow(row);
        if (view)
            view->creationComplete();
    } else {
        notifyRow(row);
    }
    emit activeViewChanged();
    // The handlers run just above may have pushed or popped; a view that is no longer on top must
    // not be activated.
    if (view && view == activeView())
        view->viewActivate();
}

void ViewStack::pushView(const QString &kind, const QVariant &data, Transition transition)
{
    // An unknown kind is turned away before any signal or change, so the current screen stays
    // untouched.
    if (!ScreenRegistry::find(kind)) {
        qWarning("ViewStack: no screen named %s", qPrintable(kind));
        return;
    }
    emit aboutToChange(transition);
    setTransition(transition);
    coverTop();
    const int row = depth();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(Entry{kind, data, nullptr});
    View *view = makeView(m_entries.last());
    endInsertRows();
    // coverTop() announced this row while it was still the last one; only now does its isTop read
    // false.
    if (row > 0)
        notifyRow(row - 1); // no longer on top
    emit depthChanged();
    emit activeViewChanged();
    if (view) {
        view->creationComplete();
        if (view == activeView())
            view->viewActivate();
    }
}

void ViewStack::popView(Transition transition)
{
    // The bottom screen is never popped, so a stack that has one is not emptied.
    if (depth() <= 1)
        return;
    emit aboutToChange(transition);
    setTransition(transition);
    const int row = depth() - 1;
    beginRemoveRows(QModelIndex(), row, row);
    Entry gone = m_entries.takeLast();
    endRemoveRows();
    // Deferred because the pop may come from a handler of this very view.
    if (gone.view)
        gone.view->deleteLater();
    emit depthChanged();
    uncoverTop();
}

void ViewStack::popToFirstView()
{
    if (depth() <= 1)
        return;
    emit aboutToChange(NoTransition);
    setTransition(NoTransition);
    // With depth 4 this removes rows 1 to 3 and keeps row 0.
    beginRemoveRows(QModelIndex(), 1, depth() - 1);
    // Copied out before the resize, so the views can still be reached once the rows are gone.
    QList<Entry> gone = m_entries.mid(1);
    m_entries.resize(1);
    endRemoveRows();
    for (Entry &entry : gone) {
        if (entry.view)
            entry.view->deleteLater();
    }
    emit depthChanged();
    // Also emits activeViewChanged, which is why it is not emitted here.
    uncoverTop();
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
}

int ViewStack::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : depth();
}

QVariant ViewStack::data(const QModelIndex &index, int role) const
{
    // Turns away invalid indexes and those of another model, so the at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case ViewRole:
        return QVariant::fromValue(entry.view.data());
    case SourceRole:
        return ScreenRegistry::layout(entry.kind);
    case IsTopRole:
        return index.row() == depth() - 1;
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
