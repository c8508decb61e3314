/*
 * Runs the demo service and the app as child processes inside one temporary folder tree and steers
 * the app with JSON lines over a TCP socket. command() is the single channel to the app; the state
 * queries, waits and gestures are built on it. startService() comes before startApp(), because it
 * picks the port that goes into the app's service address. Output of both programs is gathered as
 * the event loop runs, which waitFor() keeps going between its checks.
 */
#include "E2eHarness.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTest>
#include <csignal>

namespace {
// Port 0 makes the system pick a free port, and the probe lets go of it on return. It is not
// reserved, so the caller should bind it soon.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Given to both programs. Home, settings and runtime paths all point below the temporary root, so
// a run does not touch the user's own files, and an app restarted by the same harness finds its
// earlier settings.
QProcessEnvironment environmentFor(const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/home/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/home/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run"));
    // Under a display (CI runs these under Xvfb) the system's mail hand-off
    // goes to xdg-open as on a desktop; offscreen has no such hand-off.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               env.contains(QStringLiteral("DISPLAY")) ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // A recording stand-in for the system's mail hand-off.
    env.insert(QStringLiteral("PATH"), root + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
    // Read by the xdg-open script that the constructor writes; the bin folder comes first in PATH
    // so that this script is found before the system's.
    env.insert(QStringLiteral("MYKUVERO_E2E_MAILTO_LOG"), root + QStringLiteral("/mailto.log"));
    return env;
}
} // namespace

E2eHarness::E2eHarness()
{
    QDir(m_root.path()).mkpath(QStringLiteral("home/.config"));
    QDir(m_root.path()).mkpath(QStringLiteral("run"));
    QDir(m_root.path()).mkpath(QStringLiteral("bin"));
    QDir(m_root.path()).mkpath(QStringLiteral("data"));
    // A runtime directory is expected to be open to its owner only; Qt complains about wider
    // permissions.
    QFile::setPermissions(m_root.path() + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                        | QFileDevice::ExeOwner);
    QFile opener(m_root.path() + QStringLiteral("/bin/xdg-open"));
    opener.open(QIODevice::WriteOnly);
    // Appends its first argument as one line per call, the format that mailtoCalls() splits again.
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$MYKUVERO_E2E_MAILTO_LOG\"\n");
    opener.close();
    opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Both programs are stopped here, before the members go; the temporary folder is declared first
// and so is removed last.
E2eHarness::~E2eHarness()
{
    if (m_app) {
        m_app->kill();
        m_app->waitForFinished(3000);
    }
    stopService();
}

bool E2eHarness::startService()
{
    // Chosen once and kept, so a restarted service answers at the address a running app already
    // has.
    if (!m_servicePort)
        m_servicePort = freePort();
    m_service = std::make_unique<QProcess>();
    m_service->setProcessEnvironment(environmentFor(m_root.path()));
    m_service->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(m_service.get(), &QProcess::readyRead, [this] { m_serviceLog += m_service->readAll(); });
    m_service->start(QStringLiteral(MYKUVERO_DEMO_SERVICE),
                     {QStringLiteral("--port"), QString::number(m_servicePort), QStringLiteral("--data-dir"),
                      m_root.path() + QStringLiteral("/data")});
    if (!m_service->waitForStarted(5000))
        return false;
    // A started process may not be listening yet, so connecting is retried with a new socket until
    // it works or 10 seconds pass.
    return waitFor([this] {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_servicePort);
        return probe.waitForConnected(200);
    }, 10000);
}

void E2eHarness::stopService()
{
    if (!m_service)
        return;
    m_service->terminate();
    if (!m_service->waitForFinished(3000))
        m_service->kill();
    // Fetches output that no readyRead has delivered yet, before the process object goes.
    m_serviceLog += m_service->readAll();
    m_service.reset();
}

bool E2eHarness::startApp()
{
    m_app = std::make_unique<QProcess>();
    m_app->setProcessEnvironment(environmentFor(m_root.path()));
    m_app->setProcessChannelMode(QProcess::MergedChannels);
    // Automation port 0 leaves the choice to the app, which prints the port it got; the loop below
    // reads it from the output.
    m_app->start(QStringLiteral(MYKUVERO_APP),
                 {QStringLiteral("--service-url"), baseUrl(), QStringLiteral("--splash-ms"), QStringLiteral("0"),
                  QStringLiteral("--automation-port"), QStringLiteral("0")});
    if (!m_app->waitForStarted(5000))
        return false;
    quint16 port = 0;
    QDeadlineTimer deadline(20000);
    while (!port && !deadline.hasExpired()) {
        // No data within 200 ms is normal during start-up; only a process that has ended stops the
        // wait early.
        if (!m_app->waitForReadyRead(200) && m_app->state() != QProcess::Running)
            return false;
        while (m_app->canReadLine()) {
            const QByteArray line = m_app->readLine();
            m_appOutput += line;
            // The prefix has 12 characters, so "automation: 45123" yields 45123. Text that is not
            // a number yields 0 and the loop goes on.
            if (line.startsWith("automation: "))
                port = quint16(line.mid(12).trimmed().toUInt());
        }
    }
    if (!port)
        return false;
    // Connected only after the port is known: this handler takes whatever arrives and would have
    // swallowed that line.
    QObject::connect(m_app.get(), &QProcess::readyRead, [this] { m_appOutput += m_app->readAll(); });
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(QHostAddress::LocalHost, port);
    return m_socket->waitForConnected(5000);
}

void E2eHarness::killApp()
{
    if (!m_app)
        return;
    m_socket.reset();
    ::kill(pid_t(m_app->processId()), SIGKILL);
    m_app->waitForFinished(5000);
    m_appOutput += m_app->readAll();
    m_app.reset();
}

void E2eHarness::quitApp()
{
    if (!m_app)
        return;
    // The answer is ignored, since the app may exit before it replies.
    command({{"cmd", "quit"}});
    if (!m_app->waitForFinished(5000))
        m_app->kill();
    m_appOutput += m_app->readAll();
    m_socket.reset();
    m_app.reset();
}

// Writes one compact JSON object per line and reads one line back. Replies are matched by order
// alone. An empty object stands for no connection or no answer in time, so value("ok").toBool() is
// then false.
QJsonObject E2eHarness::command(const QJsonObject &command, int timeoutMs)
{
    if (!m_socket)
        return {};
    m_socket->write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    m_socket->flush();
    QDeadlineTimer deadline(timeoutMs);
    // A reply may arrive in pieces, so the loop waits for a whole line.
    while (!m_socket->canReadLine() && !deadline.hasExpired()) {
        if (!m_socket->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
    }
    if (!m_socket->canReadLine())
        return {};
    return QJsonDocument::fromJson(m_socket->readLine()).object();
}

QStringList E2eHarness::stack()
{
    QStringList out;
    for (const QJsonValue &kind : state().value("stack").toArray())
        out.append(kind.toString());
    return out;
}

QStringList E2eHarness::popups()
{
    QStringList out;
    for (const QJsonValue &message : state().value("popups").toArray())
        out.append(message.toString());
    return out;
}

QString E2eHarness::topKind()
{
    const QStringList kinds = stack();
    return kinds.isEmpty() ? QString() : kinds.last();
}

// Checks about every 50 ms and once more after the deadline, so the condition runs at least once
// even with a timeout of 0.
bool E2eHarness::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QTest::qWait(50);
    }
    return condition();
}

bool E2eHarness::waitForTop(const QString &kind, int timeoutMs)
{
    return waitFor([&] { return topKind() == kind; }, timeoutMs);
}

bool E2eHarness::waitForControl(const QString &name, int timeoutMs)
{
    // A tap goes where the user would put it: on a screen that has stopped sliding.
    return waitFor([&] { return state().value("settled").toBool() && find(name).value("found").toBool(); },
                   timeoutMs);
}

// False means either that the control did not appear on a settled screen or that the app turned
// the click down.
bool E2eHarness::click(const QString &name)
{
    return waitForControl(name) && command({{"cmd", "click"}, {"name", name}}).value("ok").toBool();
}

bool E2eHarness::row(const QString &list, int index, const QString &child)
{
    return waitForControl(list)
           && command({{"cmd", "row"}, {"name", list}, {"index", index}, {"child", child}}).value("ok").toBool();
}

bool E2eHarness::type(const QString &name, const QString &text)
{
    return waitForControl(name) && command({{"cmd", "type"}, {"name", name}, {"text", text}}).value("ok").toBool();
}

bool E2eHarness::enter(const QString &name)
{
    return waitForControl(name) && command({{"cmd", "enter"}, {"name", name}}).value("ok").toBool();
}

bool E2eHarness::pressOk()
{
    return click(QStringLiteral("button1"));
}

QString E2eHarness::shot(const QString &journey, const QString &screen)
{
    QTest::qWait(300); // pictures arrive asynchronously
    const QString dir = QStringLiteral(MYKUVERO_BUILD_DIR "/screenshots/e2e/") + journey;
    QDir().mkpath(dir);
    // The counter runs on through the life of the harness, so the pictures sort in the order
    // taken, as in 01-NewHomeView.png.
    const QString path = QStringLiteral("%1/%2-%3.png").arg(dir).arg(++m_shotCounter, 2, 10, QLatin1Char('0')).arg(screen);
    command({{"cmd", "shot"}, {"path", path}});
    return path;
}

QString E2eHarness::serviceLog() const
{
    return QString::fromUtf8(m_serviceLog);
}

QString E2eHarness::appOutput() const
{
    return QString::fromUtf8(m_appOutput);
}

QString E2eHarness::settingsText() const
{
    // Reads whatever files lie below the settings folder, so a search for a secret does not depend
    // on a file name.
    QString out;
    QDirIterator it(m_root.path() + QStringLiteral("/home/.config"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            out += QString::fromUtf8(file.readAll());
    }
    return out;
}

QStringList E2eHarness::mailtoCalls() const
{
    QFile log(m_root.path() + QStringLiteral("/mailto.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
