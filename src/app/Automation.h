#pragma once

#include <QObject>
#include <QPointer>

class QQuickWindow;
class QQuickItem;
class QTcpServer;
class QTcpSocket;
class QJsonObject;
class QPointF;

// Drives the running app the way a user does, for end-to-end tests: finds
// controls by objectName, clicks them, types into them, reads what they show
// and saves screenshots. One JSON object per line in, one per line out.
// Off unless the app is started with --automation-port; it listens on
// loopback only.
class Automation : public QObject
{
    Q_OBJECT

public:
    Automation(QQuickWindow *window, QObject *parent = nullptr);
    bool listen(quint16 port);
    quint16 port() const;

private:
    QJsonObject handle(const QJsonObject &command);
    QQuickItem *find(const QString &name) const;
    bool settled() const;
    void click(QQuickItem *item);
    void clickAt(const QPointF &scenePoint);
    void typeText(QQuickItem *item, const QString &text);
    void pressKey(QQuickItem *item, int key);

    QPointer<QQuickWindow> m_window;
    QTcpServer *m_server;
    bool m_drawnSinceChange = true;
};
