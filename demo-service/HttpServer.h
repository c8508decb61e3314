#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <functional>

#include "Http.h"

// The service's own HTTP/1.1 listener. It reads one request at a time per
// connection and refuses, before reading further, whatever could make two
// parties disagree on where a request ends (repeated or conflicting length
// headers, Transfer-Encoding, folded or malformed header lines) or let one
// client hold memory or connections: a bad request is answered and the
// connection closed, so nothing after it is ever run.
namespace Http {

struct Limits
{
    int maxConnections = 64;            // open at once; more are answered 503 and closed
    int maxHeaderBytes = 16 * 1024;     // request line and header lines together
    int maxTargetBytes = 4 * 1024;      // the request target alone
    qint64 maxBodyBytes = 64 * 1024;    // any request, unless bodyCap says more for its path
    qint64 bodyBudgetBytes = 48LL * 1024 * 1024; // all bodies being received at once
    int headerTimeoutMs = 10000;        // from a request's first byte to the end of its headers
    int idleTimeoutMs = 30000;          // no byte received while waiting for one
    int requestTimeoutMs = 120000;      // from a request's first byte to its last
};

class Server : public QTcpServer
{
    Q_OBJECT

public:
    // Call it once with the answer, at once or later (it may be dropped if
    // the connection is gone by then).
    using Respond = std::function<void(const Answer &)>;
    using Handler = std::function<void(const Request &, Respond)>;
    // The largest body taken for a request, judged from its request line and
    // headers alone (Limits::maxBodyBytes when unset).
    using BodyCap = std::function<qint64(const Request &head)>;

    explicit Server(const Limits &limits, QObject *parent = nullptr);

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    void setBodyCap(BodyCap cap) { m_bodyCap = std::move(cap); }

    const Limits &limits() const { return m_limits; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    friend class Connection;
    Limits m_limits;
    Handler m_handler;
    BodyCap m_bodyCap;
    int m_connections = 0;
    qint64 m_bodyBytesReserved = 0;
};

} // namespace Http
