#pragma once

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// The real programs, as separate processes: the demo service on a free port
// with a temporary data folder, and the app (offscreen) with a temporary home,
// driven through its automation port by control names.
class E2eHarness
{
public:
    E2eHarness();
    ~E2eHarness();

    bool startService();
    void stopService();
    bool startApp();
    void killApp(); // SIGKILL: no chance to save anything
    void quitApp();

    QJsonObject command(const QJsonObject &command, int timeoutMs = 10000);
    QJsonObject state() { return command({{"cmd", "state"}}); }
    QStringList stack();
    QStringList popups();
    QString topKind();

    bool waitFor(const std::function<bool()> &condition, int timeoutMs = 15000);
    bool waitForTop(const QString &kind, int timeoutMs = 15000);
    bool waitForControl(const QString &name, int timeoutMs = 15000);
    QJsonObject find(const QString &name) { return command({{"cmd", "find"}, {"name", name}}); }
    QString text(const QString &name) { return find(name).value("text").toString(); }
    int count(const QString &name) { return find(name).value("count").toInt(); }

    bool click(const QString &name);
    bool row(const QString &list, int index, const QString &child = QString());
    bool type(const QString &name, const QString &text);
    bool enter(const QString &name);
    bool pressOk(); // the newest pop-up's OK
    // Saves <build>/screenshots/e2e/<journey>/<nn>-<screen>.png
    QString shot(const QString &journey, const QString &screen);

    QString serviceLog() const;
    QString appOutput() const;
    QString settingsText() const; // the app's settings file(s), as text
    QStringList mailtoCalls() const; // what the recording xdg-open received
    qint64 appPid() const { return m_app ? m_app->processId() : 0; }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_servicePort); }

private:
    QTemporaryDir m_root;
    std::unique_ptr<QProcess> m_service;
    std::unique_ptr<QProcess> m_app;
    std::unique_ptr<QTcpSocket> m_socket;
    quint16 m_servicePort = 0;
    QByteArray m_serviceLog;
    QByteArray m_appOutput;
    int m_shotCounter = 0;
};
