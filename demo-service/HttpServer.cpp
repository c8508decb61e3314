/*
 * Accepts sockets and takes each through reading a head, reading a body, calling the handler and
 * writing the answer, driven by Qt signals. Server holds what the connections share: limits,
 * callbacks, the connection count and the bytes reserved for bodies. In Connection, process()
 * advances the reading states, dispatch() hands the request over, answer() sends the reply, and
 * the emptied write buffer starts the next round through written(). Timeouts go through drop(),
 * and both they and lost sockets end in finish(), which returns the reservation and schedules
 * deletion.
 */
#include "HttpServer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>

namespace Http {

namespace {

constexpr int kMaxLoggedTarget = 300;

// A status not listed still gets a complete status line, with the word "Status", so other codes
// work without an entry here.
QByteArray reason(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || QByteArray("!#$%&'*+-.^_`|~").contains(c);
}

// Used for methods and header names. Empty text is refused, and so is a blank inside a name.
bool isToken(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// Visible ASCII, blanks and tabs, and bytes of UTF-8 sequences; no other
// control bytes (a bare CR or LF inside a line would split it differently
// for another reader).
bool isFieldValue(const QByteArray &text)
{
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t') || u == 0x7f)
            return false;
    }
    return true;
}

// Blanks are escaped because they separate the fields of a log line, and the backslash so that an
// escape cannot be confused with sent text. Empty text becomes "-" to keep the field count
// constant. The limit is tested before each byte, so the result can run slightly over: with 16, at
// most 15 + 4 + 3 = 22 characters.
QByteArray printable(const QByteArray &text, int limit)
{
    QByteArray out;
    for (char c : text) {
        if (out.size() >= limit) {
            out += "...";
            break;
        }
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || c == '\\')
            out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out.isEmpty() ? QByteArray("-") : out;
}

// One log line: time, peer, method, target (secrets redacted, control bytes
// escaped, cut to a bounded length), status, bytes, milliseconds.
QByteArray logLine(const QHostAddress &peer, const QByteArray &method, const QByteArray &target, int status,
                   qint64 bytes, qint64 elapsedMs)
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() + ' ' + peer.toString().toUtf8() + ' '
        + printable(method, 16) + ' ' + printable(redactedTarget(target), kMaxLoggedTarget) + ' '
        + QByteArray::number(status) + ' ' + QByteArray::number(bytes) + ' ' + QByteArray::number(elapsedMs)
        + "ms\n";
}

} // namespace

// One client connection: reads a request, hands it to the handler, writes
// the answer, then reads the next. Every limit of Limits is kept here.
class Connection : public QObject
{
public:
    Connection(Server *server, QTcpSocket *socket)
        : QObject(server)
        , m_server(server)
        , m_socket(socket)
        , m_limits(server->limits())
    {
        // The connection owns the socket from here on, so deleting the connection deletes both.
        socket->setParent(this);
        // Qt stops taking bytes from the system when this much is unread,
        // so a client that sends faster than it is served waits in TCP.
        socket->setReadBufferSize(256 * 1024);
        m_idle.setSingleShot(true);
        m_deadline.setSingleShot(true);
        connect(&m_idle, &QTimer::timeout, this, [this] { drop(); });
        connect(&m_deadline, &QTimer::timeout, this, [this] { drop(); });
        connect(socket, &QTcpSocket::readyRead, this, [this] { process(); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this] {
            if (m_socket->bytesToWrite() == 0)
                written();
        });
        connect(socket, &QTcpSocket::disconnected, this, [this] { finish(); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this] { finish(); });
        ++m_server->m_connections;
        m_idle.start(m_limits.idleTimeoutMs);
        // Queued, so the first pass runs after the constructor has returned, and bytes that came
        // in before readyRead was connected are still picked up.
        QMetaObject::invokeMethod(this, [this] { process(); }, Qt::QueuedConnection);
    }

    ~Connection() override
    {
        // Changes nothing if finish() has already released. The connection count, however, falls
        // only here, so a closing connection keeps its slot until it is really deleted.
        release();
        --m_server->m_connections;
    }

private:
    // A served request goes Head, Body, Answering and back to Head, even when it has no body.
    // Closing can be entered from the other states and is never left.
    enum class State { Head, Body, Answering, Closing };

    // Safe to call at any moment in the sense that it does nothing in Answering or Closing. Only a
    // completely parsed head lets the loop go round again; a finished body ends it, since the
    // handler has taken over.
    void process()
    {
        while (m_state == State::Head || m_state == State::Body) {
            // Answers go out in order: the next request waits for the last answer.
            if (m_socket->bytesToWrite() > 0)
                return;
            if (m_state == State::Head ? !readHead() : !readBody())
                return;
        }
    }

    // False when it must wait for more bytes or the connection is closing.
    bool readHead()
    {
        // The extra 4 bytes make room for the blank line that ends the head. With the default of
        // 16384, m_in holds at most 16388 bytes; the rest stays in the socket.
        const qint64 room = m_limits.maxHeaderBytes + 4 - m_in.size();
        if (room > 0)
            m_in += m_socket->read(room);
        // Blank lines before a request are allowed and ignored.
        while (m_in.startsWith("\r\n"))
            m_in.remove(0, 2);
        if (m_in.isEmpty()) {
            waitForBytes();
            return false;
        }
        // Runs once per request, at its first byte. Resetting m_request here also keeps headers of
        // the previous request out of this one and out of its log line.
        if (!m_started) {
            m_started = true;
            m_request = Request();
            m_timer.start();
            m_deadline.start(m_limits.headerTimeoutMs);
        }
        const qsizetype lineEnd = m_in.indexOf("\r\n");
        // An early, rough check that also works before the line is complete; parseHead() checks
        // the target exactly. Of the 32 spare bytes, two blanks and "HTTP/1.1" take 10, which
        // leaves 22 for the method.
        if ((lineEnd < 0 ? m_in.size() : lineEnd) > m_limits.maxTargetBytes + 32) {
            fail(414, QStringLiteral("The address is too long"));
            return false;
        }
        const qsizetype headEnd = m_in.indexOf("\r\n\r\n");
        if ((headEnd < 0 ? m_in.size() : headEnd) > m_limits.maxHeaderBytes) {
            fail(431, QStringLiteral("The request headers are too large"));
            return false;
        }
        if (headEnd < 0) {
            waitForBytes();
            return false;
        }
        const QByteArray head = m_in.left(headEnd);
        // What follows the head stays in m_in: the start of the body, or of the next request.
        m_in.remove(0, headEnd + 4);
        return parseHead(head);
    }

    // Returns false after fail() has answered. On success it has reserved the declared body
    // length, set the deadline and moved to Body. The reservation comes after the last check, so
    // no refusal in here has one to undo.
    bool parseHead(const QByteArray &head)
    {
        const QList<QByteArray> lines = head.split('\n');
        QList<QByteArray> cleaned;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray line = lines[i];
            // Every line but the last ended in CRLF; the split left the CR.
            if (i + 1 < lines.size()) {
                if (!line.endsWith('\r'))
                    return fail(400, QStringLiteral("Lines must end in CRLF"));
                line.chop(1);
            }
            if (line.contains('\r'))
                return fail(400, QStringLiteral("Bad line ending"));
            cleaned.append(line);
        }

        const QList<QByteArray> parts = cleaned.first().split(' ');
        // Splitting at every blank gives an empty part for a doubled one, so "GET  / HTTP/1.1" has
        // four parts and is refused.
        if (parts.size() != 3 || !isToken(parts[0]) || parts[1].isEmpty())
            return fail(400, QStringLiteral("Bad request line"));
        m_request.method = parts[0];
        const QByteArray &target = parts[1];
        if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")
            return fail(505, QStringLiteral("Only HTTP/1.1 is spoken here"));
        m_request.encodedTarget = target;
        if (target.size() > m_limits.maxTargetBytes)
            return fail(414, QStringLiteral("The address is too long"));
        if (!target.startsWith('/') || !isFieldValue(target))
            return fail(400, QStringLiteral("Bad request target"));
        // HTTP/1.0 clients get one answer per connection, whatever their Connection header says,
        // and need no Host header below.
        m_keepAlive = parts[2] == "HTTP/1.1";

        bool transferEncoding = false;
        for (qsizetype i = 1; i < cleaned.size(); ++i) {
            const QByteArray &line = cleaned[i];
            const qsizetype colon = line.indexOf(':');
            // No folded lines and no blank before the colon: readers differ on both.
            if (colon <= 0 || !isToken(line.left(colon)))
                return fail(400, QStringLiteral("Bad header line"));
            const QByteArray name = line.left(colon).toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (!isFieldValue(value))
                return fail(400, QStringLiteral("Bad header value"));
            if (name == "transfer-encoding")
                transferEncoding = true;
            // Repeated headers are merged in the order sent. Cookies are joined with "; " because
            // Request::cookie() splits there; a comma would glue two cookies into one value.
            if (m_request.headers.contains(name)) {
                if (name == "content-length" || name == "host")
                    return fail(400, QStringLiteral("Repeated %1 header").arg(QString::fromLatin1(name)));
                if (name == "cookie")
                    m_request.headers[name] += "; " + value;
                else
                    m_request.headers[name] += ", " + value;
                continue;
            }
            m_request.headers.insert(name, value);
        }
        // Only Content-Length frames a body here; with both, readers disagree.
        if (transferEncoding)
            return fail(m_request.headers.contains("content-length") ? 400 : 411,
                        QStringLiteral("Send the body with one Content-Length"));
        if (m_keepAlive && !m_request.headers.contains("host"))
            return fail(400, QStringLiteral("Host header missing"));
        const QByteArray connection = m_request.headers.value("connection").toLower();
        if (connection.contains("close"))
            m_keepAlive = false;

        m_length = 0;
        if (m_request.headers.contains("content-length")) {
            const QByteArray text = m_request.headers.value("content-length");
            // Fifteen digits always fit a qint64, so toLongLong() cannot overflow. Testing each
            // character also refuses signs, as in "+5", and lists, as in "5, 5".
            bool ok = text.size() <= 15;
            for (char c : text)
                ok = ok && c >= '0' && c <= '9';
            if (!ok || text.isEmpty())
                return fail(400, QStringLiteral("Bad Content-Length"));
            m_length = text.toLongLong();
        }
        // A set body cap replaces maxBodyBytes, whether higher or lower. It sees only method,
        // encodedTarget and headers: query and remote are filled further down.
        const qint64 cap = m_server->m_bodyCap ? m_server->m_bodyCap(m_request) : m_limits.maxBodyBytes;
        if (m_length > cap)
            return fail(413, QStringLiteral("The request body is too large"));
        // Counts declared lengths, not bytes received, so bodies that have been admitted cannot
        // outgrow the budget together. With the default limits, 64 connections of 64 KiB need only
        // 4 MiB of the 48, so it matters once a body cap admits larger bodies.
        if (m_server->m_bodyBytesReserved + m_length > m_limits.bodyBudgetBytes)
            return fail(503, QStringLiteral("The service is busy, try again soon"));
        m_reserved = m_length;
        m_server->m_bodyBytesReserved += m_reserved;

        m_request.query.setQuery(QString::fromUtf8(m_request.encodedQuery()));
        m_request.remote = m_socket->peerAddress();
        m_request.body.clear();
        // Sent only after the length has been accepted, so a refused client need not send its
        // body. process() then pauses until these bytes have gone out, and written() resumes it.
        if (m_length > 0 && m_request.headers.value("expect").toLower() == "100-continue")
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
        // Replaces the header deadline by what is left of the whole request's time: after 3000 ms
        // of the default 120000, the body gets 117000. qMax keeps the interval from going
        // negative.
        m_deadline.start(qMax(0, m_limits.requestTimeoutMs - int(m_timer.elapsed())));
        m_state = State::Body;
        return true;
    }

    // Returns false in every case: it either waits for bytes or has dispatched the request.
    bool readBody()
    {
        const qint64 need = m_length - m_request.body.size();
        // Bytes that came in with the head are used first, to keep the order. Neither step takes
        // more than is missing, so the start of a following request is left for readHead().
        if (need > 0 && !m_in.isEmpty()) {
            const QByteArray take = m_in.left(need);
            m_request.body += take;
            m_in.remove(0, take.size());
        }
        if (m_length - m_request.body.size() > 0)
            m_request.body += m_socket->read(m_length - m_request.body.size());
        if (m_request.body.size() < m_length) {
            waitForBytes();
            return false;
        }
        // The time the handler takes is not limited by these timers. Left running, they would drop
        // the connection during a slow answer.
        m_idle.stop();
        m_deadline.stop();
        // Must be set before dispatch(), because a handler may answer at once and its answer is
        // accepted only in Answering.
        m_state = State::Answering;
        dispatch();
        return false;
    }

    void dispatch()
    {
        QPointer<Connection> self(this);
        // Marks the answer as belonging to this request. A second call of the callback is ignored:
        // by then the state has changed, or a later request has a higher serial.
        const quint64 serial = ++m_serial;
        if (!m_server->m_handler) {
            answer(Answer::error(500, QStringLiteral("No handler")));
            return;
        }
        // The handler gets a reference to m_request, which the next request overwrites and which
        // dies with the connection. A handler that answers later must copy what it needs.
        m_server->m_handler(m_request, [self, serial](const Answer &reply) {
            if (self && self->m_serial == serial && self->m_state == State::Answering)
                self->answer(reply);
        });
    }

    void answer(const Answer &reply)
    {
        // A HEAD request gets the same headers, including the Content-Length of the body that is
        // left out.
        write(reply, m_request.method == "HEAD");
        // Logged before m_started is cleared, since log() would otherwise report 0 ms.
        log(reply.status, reply.body.size());
        // Must happen before the next head is parsed: parseHead() overwrites m_reserved, and an
        // amount still held would be lost to the shared budget.
        release();
        m_started = false;
        if (!m_keepAlive) {
            close();
            return;
        }
        // The next request is read once this answer has gone out.
        m_state = State::Head;
    }

    void write(const Answer &reply, bool headersOnly)
    {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
        if (!reply.contentType.isEmpty())
            out += "Content-Type: " + reply.contentType + "\r\n";
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        out += "X-Content-Type-Options: nosniff\r\n";
        for (const auto &[name, value] : reply.headers)
            out += name + ": " + value + "\r\n";
        if (!m_keepAlive)
            out += "Connection: close\r\n";
        out += "\r\n";
        if (!headersOnly)
            out += reply.body;
        m_socket->write(out);
    }

    // A request that cannot be read as one: answered, then the connection is
    // closed so that no byte after it is taken as a request.
    bool fail(int status, const QString &message)
    {
        // Cleared before write(), which then adds "Connection: close".
        m_keepAlive = false;
        const Answer reply = Answer::error(status, message);
        write(reply, false);
        log(status, reply.body.size());
        close();
        return false;
    }

    void log(int status, qint64 bytes)
    {
        const QByteArray line = logLine(m_socket->peerAddress(), m_request.method, m_request.encodedTarget, status,
                                        bytes, m_started ? m_timer.elapsed() : 0);
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
    }

    // Restarts the full idle time on each call, so a slow sender is held only by m_deadline.
    void waitForBytes() { m_idle.start(m_limits.idleTimeoutMs); }

    // Called when the write buffer is empty. It finishes a close that was waiting for the last
    // answer, or goes on with requests already buffered, for which no new readyRead may come.
    void written()
    {
        if (m_state == State::Closing)
            m_socket->disconnectFromHost();
        else if (m_state != State::Answering)
            process();
    }

    void close()
    {
        m_state = State::Closing;
        m_idle.stop();
        // Discards bytes that came after the last request, so they are never parsed.
        m_in.clear();
        // A client that never reads its answer cannot hold the connection.
        m_deadline.start(2000);
        // With output still pending, written() disconnects once it has gone out.
        if (m_socket->bytesToWrite() == 0)
            m_socket->disconnectFromHost();
    }

    void drop()
    {
        m_state = State::Closing;
        // abort() can emit disconnected and so run finish() before the call below; m_finished
        // makes the second run harmless.
        m_socket->abort();
        finish();
    }

    void finish()
    {
        // One lost connection can report both errorOccurred and disconnected, so this may be
        // called more than once.
        if (m_finished)
            return;
        m_finished = true;
        m_state = State::Closing;
        m_idle.stop();
        m_deadline.stop();
        release();
        // Not a plain delete, because this runs inside signals of the socket that the connection
        // owns.
        deleteLater();
    }

    void release()
    {
        m_server->m_bodyBytesReserved -= m_reserved;
        // Zeroed so that repeated calls subtract the amount once.
        m_reserved = 0;
    }

    Server *m_server;
    QTcpSocket *m_socket;
    const Limits m_limits;
    State m_state = State::Head;
    // Bytes read but not yet used, possibly reaching into the next request.
    QByteArray m_in;
    Request m_request;
    qint64 m_length = 0;
    // This connection's share of the server's m_bodyBytesReserved.
    qint64 m_reserved = 0;
    bool m_keepAlive = true;
    // True from the first byte of a request until its answer is written.
    bool m_started = false;
    bool m_finished = false;
    quint64 m_serial = 0;
    QTimer m_idle, m_deadline;
    QElapsedTimer m_timer;
};

Server::Server(const Limits &limits, QObject *parent)
    : QTcpServer(parent)
    , m_limits(limits)
{
}

void Server::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    // The refused socket never becomes a Connection, so it is not counted and must arrange its own
    // deletion.
    if (m_connections >= m_limits.maxConnections) {
        const Answer busy = Answer::error(503, QStringLiteral("Too many connections, try again soon"));
        socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Type: " + busy.contentType
                      + "\r\nContent-Length: " + QByteArray::number(busy.body.size())
                      + "\r\nConnection: close\r\n\r\n" + busy.body);
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Ends the socket if the client does not close in time. With the socket as context, the
        // timer does nothing once it has been deleted.
        QTimer::singleShot(2000, socket, [socket] { socket->abort(); socket->deleteLater(); });
        return;
    }
    // Not leaked: the server is its parent, and finish() deletes it earlier.
    new Connection(this, socket);
}

} // namespace Http
