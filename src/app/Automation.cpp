/*
 * Serves a line-based JSON protocol on a local TCP port and turns each command into events on the
 * app's window. Data runs from the socket through handle, which either answers at once or finds a
 * control by name and acts on it with click, typeText or pressKey. Input goes in as Qt mouse and
 * key events, so it passes through the normal handlers. A frame flag, reset when the active view
 * changes and set by the next frame, feeds settled, which a test can poll through the state
 * command before it acts.
 */
#include "app/ItemSearch.h"
#include "app/Automation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>

#include "components/AlertPopUp.h"
#include "platform/PicturePicker.h"
#include "platform/Platform.h"
#include "shell/ViewStack.h"

namespace {

// A null item yields just found: false. An item without a text or count property reads as an empty
// string or 0, so those values do not prove that the property exists.
QJsonObject describe(QQuickItem *item)
{
    QJsonObject out{{QStringLiteral("found"), item != nullptr}};
    if (!item)
        return out;
    out.insert(QStringLiteral("text"), item->property("text").toString());
    out.insert(QStringLiteral("enabled"), item->isEnabled());
    out.insert(QStringLiteral("count"), item->property("count").toInt());
    // The centre in scene coordinates, the same point click aims at.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    out.insert(QStringLiteral("x"), centre.x());
    out.insert(QStringLiteral("y"), centre.y());
    return out;
}
} // namespace

Automation::Automation(QQuickWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_server(new QTcpServer(this))
{
    // A screen counts as settled once a frame has shown it laid out.
    if (ViewStack *stack = ViewStack::application())
        connect(stack, &ViewStack::activeViewChanged, this, [this] { m_drawnSinceChange = false; });
    // Queued because frameSwapped comes from the render thread; the flag is then written on this
    // object's thread only.
    if (window)
        connect(window, &QQuickWindow::frameSwapped, this, [this] { m_drawnSinceChange = true; }, Qt::QueuedConnection);
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // Takes every complete line and leaves a partial one buffered. If two and a half
                // commands arrive together, two are answered now and the third once its newline
                // comes.
                while (socket->canReadLine()) {
                    // A line that is not a JSON object becomes an empty command, which handle
                    // still answers with ok false, so the client is not left waiting for a line.
                    const QJsonObject command = QJsonDocument::fromJson(socket->readLine()).object();
                    const QJsonObject answer = handle(command);
                    socket->write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
                    socket->flush();
                }
            });
        }
    });
}

bool Automation::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 Automation::port() const
{
    // After listening on port 0 this is the port the system chose, which mykuveroMain prints.
    return m_server->serverPort();
}

QQuickItem *Automation::find(const QString &name) const
{
    return m_window ? findVisibleItem(m_window->contentItem(), name) : nullptr;
}

bool Automation::settled() const
{
    // The top screen is drawn in its place and nothing slides.
    ViewStack *stack = ViewStack::application();
    // The depth test also keeps kindAt below from being asked for index -1.
    if (!stack || !m_drawnSinceChange || stack->transitionRunning() || stack->depth() == 0)
        return false;
    // The top screen is looked up by its kind, so the screen's item must carry that kind as its
    // name.
    QQuickItem *top = find(stack->kindAt(stack->depth() - 1));
    // Its left edge must sit at scene x 0; a screen still offset by 40 pixels is not settled.
    return top && qFuzzyIsNull(top->mapToScene(QPointF(0, 0)).x());
}

void Automation::click(QQuickItem *item)
{
    // Where the item is drawn: positioners lay their rows out when polished.
    QList<QQuickItem *> chain;
    // Prepending puts the root first, so each parent is polished, and has placed its children,
    // before the child itself. Only then does mapToScene give the final position.
    for (QQuickItem *up = item; up; up = up->parentItem())
        chain.prepend(up);
    for (QQuickItem *up : std::as_const(chain))
        up->ensurePolished();
    clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

void Automation::clickAt(const QPointF &centre)
{
    const QPointF global = m_window->mapToGlobal(centre.toPoint());
    // Event times are made up and shared by all clicks: the first press is at 1500, its release at
    // 1580, the next press at 2080. Presses 580 ms apart exceed Qt's default double-click interval
    // of 400 ms, however fast commands arrive.
    static ulong timestamp = 1000;
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    press.setTimestamp(timestamp += 500);
    QCoreApplication::sendEvent(m_window, &press);
    // Lets whatever the press triggered run before the release. Only a point is carried across,
    // not an item, as handlers may change the scene here.
    QCoreApplication::processEvents();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    release.setTimestamp(timestamp += 80);
    QCoreApplication::sendEvent(m_window, &release);
}

void Automation::typeText(QQuickItem *item, const QString &text)
{
    item->forceActiveFocus();
    // Each UTF-16 unit gets its own press and release with key code 0, so the character travels
    // only in the event's text.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(m_window, &press);
        QCoreApplication::sendEvent(m_window, &release);
    }
}

void Automation::pressKey(QQuickItem *item, int key)
{
    item->forceActiveFocus();
    // Return carries the carriage return a real keyboard sends; other keys go without text.
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(m_window, &press);
    QCoreApplication::sendEvent(m_window, &release);
}

QJsonObject Automation::handle(const QJsonObject &command)
{
    const QString cmd = command.value(QStringLiteral("cmd")).toString();
    const QString name = command.value(QStringLiteral("name")).toString();
    QJsonObject ok{{QStringLiteral("ok"), true}};
    QJsonObject fail{{QStringLiteral("ok"), false}};

    if (cmd == QLatin1String("state")) {
        ViewStack *stack = ViewStack::application();
        QJsonArray kinds;
        for (const QString &kind : stack ? stack->kinds() : QStringList())
            kinds.append(kind);
        QJsonArray popups;
        for (AlertPopUp *popup : AlertPopUp::openPopUps())
            popups.append(popup->message());
        ok.insert(QStringLiteral("stack"), kinds);
        ok.insert(QStringLiteral("popups"), popups);
        ok.insert(QStringLiteral("webViews"), stack ? stack->webViews()->count() : 0);
        ok.insert(QStringLiteral("settled"), settled());
        return ok;
    }
    if (cmd == QLatin1String("shot")) {
        if (!m_window)
            return fail;
        return m_window->grabWindow().save(command.value(QStringLiteral("path")).toString()) ? ok : fail;
    }
    if (cmd == QLatin1String("resize")) {
        m_window->resize(command.value(QStringLiteral("width")).toInt(), command.value(QStringLiteral("height")).toInt());
        return ok;
    }
    if (cmd == QLatin1String("pick")) {
        // The user chooses this file in the open picture dialog.
        auto *picker = qobject_cast<DialogPicturePicker *>(Platform::picturePicker());
        // The cast gives null when another kind of picker is installed, which is answered like a
        // closed dialog.
        if (!picker || !picker->isOpen())
            return fail;
        picker->accept(QUrl::fromLocalFile(command.value(QStringLiteral("path")).toString()));
        return ok;
    }
    if (cmd == QLatin1String("quit")) {
        // Queued so that the answer is written and flushed before the event loop ends.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return ok;
    }

    // The commands above need no control and have returned by now; those below act on the named
    // one. The find command comes before the null check because absence is a valid answer to it:
    // ok is true while found is false.
    QQuickItem *item = find(name);
    if (cmd == QLatin1String("find")) {
        QJsonObject found = describe(item);
        found.insert(QStringLiteral("ok"), true);
        return found;
    }
    if (!item) {
        fail.insert(QStringLiteral("error"), QStringLiteral("no visible control named ") + name);
        return fail;
    }
    if (cmd == QLatin1String("row")) {
        // A row of a ListView: bring it into view, then click it (or a named control inside it).
        const int index = command.value(QStringLiteral("index")).toInt();
        // A ListView creates items only around its visible part, so without this step itemAtIndex
        // would return null for a distant row.
        QMetaObject::invokeMethod(item, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0 /* Beginning */));
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(item, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        // Still null when the index is out of range or the item has no such method.
        if (!row)
            return fail;
        const QString child = command.value(QStringLiteral("child")).toString();
        QQuickItem *target = child.isEmpty() ? row : findVisibleItem(row, child);
        if (!target)
            return fail;
        click(target);
        return ok;
    }
    if (cmd == QLatin1String("click")) {
        // Reported as a failure, since a click on a disabled control would otherwise look like a
        // success with no effect.
        if (!item->isEnabled())
            return fail;
        click(item);
        return ok;
    }
    if (cmd == QLatin1String("type")) {
        typeText(item, command.value(QStringLiteral("text")).toString());
        return ok;
    }
    if (cmd == QLatin1String("enter")) {
        pressKey(item, Qt::Key_Return);
        return ok;
    }
    if (cmd == QLatin1String("webClick")) {
        // A click on the element with this id in a web view's page: a first
        // call asks the page where the element is (it answers through its
        // title); once it has answered, a call with "click" clicks there.
        QQuickItem *web = nullptr;
        for (QQuickItem *child : item->findChildren<QQuickItem *>()) {
            // Recognised by its method rather than its type, so this file needs no web view
            // header. If several match, the last one is used.
            if (child->metaObject()->indexOfMethod("runJavaScript(QString)") >= 0)
                web = child;
        }
        if (!web)
            return fail;
        const QString id = command.value(QStringLiteral("id")).toString();
        const QString prefix = QStringLiteral("rect:%1:").arg(id);
        const QString title = web->property("title").toString();
        // The id is part of the prefix, so a title left by a query for another element does not
        // match and the page is asked again.
        if (!title.startsWith(prefix)) {
            const QString script = QStringLiteral(
                "(function(){var e=document.getElementById('%1');if(!e)return;var r=e.getBoundingClientRect();"
                "document.title='%2'+(r.left+r.width/2)+':'+(r.top+r.height/2);})()").arg(id, prefix);
            QMetaObject::invokeMethod(web, "runJavaScript", Q_ARG(QString, script));
            // The script runs asynchronously, so the caller repeats the command until ready is
            // true. If the page has no such element, the title is not set and ready stays false.
            ok.insert(QStringLiteral("ready"), false);
            return ok;
        }
        ok.insert(QStringLiteral("ready"), true);
        if (!command.value(QStringLiteral("click")).toBool())
            return ok;
        // For id login, the title rect:login:120.5:48 leaves 120.5:48 after the prefix, which
        // gives the point (120.5, 48) inside the web view.
        const QStringList at = title.mid(prefix.size()).split(QLatin1Char(':'));
        const QPointF inPage(at.value(0).toDouble(), at.value(1).toDouble());
        clickAt(web->mapToScene(inPage));
        return ok;
    }
    if (cmd == QLatin1String("focus")) {
        item->forceActiveFocus();
        return ok;
    }
    fail.insert(QStringLiteral("error"), QStringLiteral("unknown command ") + cmd);
    return fail;
}
