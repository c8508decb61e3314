#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include "service/Reply.h"

class QNetworkReply;

// One named request of a screen, reused for every request of its kind.
// send() builds base URL + endpoint + "?" + key=value pairs in order, each
// value percent-encoded (RFC 3986 unreserved characters stay); the bytes go to
// the wire unchanged. Every send ends in exactly one result() or fault().
class ServiceRequest : public QObject
{
    Q_OBJECT

public:
    using Query = QList<QPair<QString, QString>>;

    explicit ServiceRequest(QObject *parent = nullptr);
    ~ServiceRequest() override;

    // Returns the send's serial, unique in the run. While result() or fault()
    // runs, replySerial() names the send being answered, so a handler can
    // tell a reply to an older send from the reply to the newest one.
    quint64 send(const QString &endpoint, const Query &query = {});
    quint64 replySerial() const { return m_replySerial; }
    // While fault() runs: the HTTP status of the answer (0 when none came)
    // and, when the service refused the request (4xx) in a line of plain
    // text, its words, cleaned for showing; otherwise empty.
    int faultStatus() const { return m_faultStatus; }
    QString refusalText() const { return m_refusalText; }
    // The words of a finished reply that is a refusal (4xx) in a short
    // plain text, cleaned for showing; otherwise empty.
    static QString refusalWords(QNetworkReply *reply);
    // A header sent with every later request of this object; an empty value
    // stops sending it.
    void setRawHeader(const QByteArray &name, const QByteArray &value);

    // An empty key with an empty value adds an empty pair ("?&a=1").
    static QByteArray address(const QString &endpoint, const Query &query);
    static QByteArray percentEncode(const QString &value);

    QByteArray lastAddress() const { return m_lastAddress; }
    int pendingCount() const { return int(m_pending.size()); }

    // How the requests of the whole run ended: every send ends in exactly one
    // result or fault, or is dropped with its owner (tests check the sum).
    struct Tally
    {
        quint64 sent = 0, results = 0, faults = 0, dropped = 0;
    };
    static Tally tally();

signals:
    void result(const Reply &reply);
    void fault();

private:
    void finish(QNetworkReply *reply);

    QList<QNetworkReply *> m_pending;
    QByteArray m_lastAddress;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    quint64 m_replySerial = 0;
    int m_faultStatus = 0;
    QString m_refusalText;
};
