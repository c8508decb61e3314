/*
 * Loads the real window layout into a QML engine and lets a test search, measure and photograph
 * it. The constructor sets up message capture and networking before loading, then sizes and
 * renders the window. Lookups walk only visible items, and render() runs the event loop so that
 * they see settled state. Captured warnings live in file-wide variables, shared by successive
 * harnesses.
 */
#include "app/ItemSearch.h"
#include "UiHarness.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include "app/SelfTest.h"
#include "app/Splash.h"
#include "service/Network.h"
#include "shell/ViewStack.h"

namespace {
QStringList s_warnings;
QtMessageHandler s_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (SelfTest::isLayoutProblem(type, context, message))
        s_warnings.append(message);
    if (s_previous)
        s_previous(type, context, message);
}

} // namespace

UiHarness::UiHarness(QSize size)
{
    // Installed once per process: a second install would get this handler back as the previous
    // one, and it would then call itself without end.
    if (!s_previous)
        s_previous = qInstallMessageHandler(handler);
    // Cleared before loading, so warnings raised by the load itself are kept while those of an
    // earlier harness are dropped.
    s_warnings.clear();
    Splash::instance()->setMinimumMs(0);
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Network::installInto(&m_engine);
    m_engine.load(ViewStack::windowLayout());
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
    Q_ASSERT(m_window);
    resize(size);
    render();
}

UiHarness::~UiHarness()
{
    // Members are destroyed after this body, so the engine and window still exist while pop-ups
    // close.
    closeAllPopups();
    render(20);
}

void UiHarness::resize(QSize size)
{
    m_window->resize(size);
    m_window->setWidth(size.width());
    m_window->setHeight(size.height());
    render(50);
}

QQuickItem *UiHarness::find(const QString &objectName) const
{
    return findVisibleItem(m_window->contentItem(), objectName);
}

QList<QQuickItem *> UiHarness::findAll(const QString &objectName) const
{
    return findAll(m_window->contentItem(), [&](QQuickItem *item) { return item->objectName() == objectName; });
}

QList<QQuickItem *> UiHarness::findAll(QQuickItem *root, const std::function<bool(QQuickItem *)> &match)
{
    QList<QQuickItem *> found;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        // A parent is tested before its children, which gives tree order; a match doesn't stop the
        // descent.
        if (match(item))
            found.append(item);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return found;
}

QQuickItem *UiHarness::itemAt(const QString &listName, int index) const
{
    QQuickItem *list = find(listName);
    QQuickItem *item = nullptr;
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

QPoint UiHarness::centreOf(const QQuickItem *item)
{
    // toPoint() rounds to nearest: a 45 by 21 item at scene (10, 20) has its centre at (32.5,
    // 30.5), giving (33, 31).
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QString UiHarness::textOf(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    return item ? item->property("text").toString() : QString();
}

QString UiHarness::shot(const QString &group, const QString &name, int renderMs)
{
    render(renderMs);
    const QString dir = QStringLiteral(MYKUVERO_BUILD_DIR "/screenshots/") + group;
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    m_window->grabWindow().save(path);
    return path;
}

void UiHarness::render(int ms)
{
    QTest::qWait(ms);
    settle();
}

QStringList UiHarness::qmlWarnings() const
{
    return s_warnings;
}
