/*
 * Accepts loopback connections, cuts their bytes into HTTP requests, and answers each from a
 * script. A complete request is logged and announced, then given its answer, which is either sent
 * at once or parked until the test releases it. Plain answers go out in one write and keep the
 * connection open, while streamed ones are fed by a timer and by the socket's own progress.
 * Everything runs on signals, so the event loop must turn for requests to be seen.
 */
#include "FakeService.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/MyKuveroUrlConstant.h"

FakeService::FakeService(QObject *parent)
    : QObject(parent)
{
    // Port 0 lets the system pick a free port, so the base URL can only be built after listen()
    // has succeeded.
    const bool listening = m_server.listen(QHostAddress::LocalHost, 0);
    Q_ASSERT(listening);
    Q_UNUSED(listening);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // drained.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            // Buffers are keyed by socket address, so the entry must go with the socket, or a
            // later socket at the same address would inherit stale bytes. deleteLater() is used
            // because the socket is still emitting this signal.
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
    MyKuveroUrlConstant::setURL(baseUrl());
}

FakeService::~FakeService()
{
    // The sockets are the server's children: let them go before our members.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>()) {
        // Deleting a connected socket emits disconnected, and the handler above would then call
        // deleteLater() on an object already being destroyed.
        socket->disconnect(this);
        delete socket;
    }
}

QString FakeService::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
}

quint16 FakeService::port() const
{
    return m_server.serverPort();
}

void FakeService::always(const QByteArray &key, const Answer &answer)
{
    m_always.insert(key, answer);
}

void FakeService::once(const QByteArray &key, const Answer &answer)
{
    m_once[key].enqueue(answer);
}

FakeService::Answer FakeService::xml(const QByteArray &body)
{
    Answer answer;
    answer.body = body;
    return answer;
}

FakeService::Answer FakeService::text(const QByteArray &body)
{
    Answer answer;
    answer.body = body;
    answer.contentType = "text/plain; charset=utf-8";
    return answer;
}

FakeService::Answer FakeService::empty()
{
    Answer answer;
    answer.contentType = "text/plain";
    return answer;
}

// send() handles the Status kind just like Body; what the client sees comes from the code, body
// and headers.
FakeService::Answer FakeService::status(int code)
{
    Answer answer;
    answer.kind = Answer::Status;
    answer.status = code;
    answer.body = "error";
    answer.contentType = "text/plain";
    return answer;
}

FakeService::Answer FakeService::refusal(int code, const QByteArray &words)
{
    Answer answer;
    answer.status = code;
    answer.body = words;
    answer.contentType = "text/plain; charset=utf-8";
    return answer;
}

FakeService::Answer FakeService::closeMidReply()
{
    Answer answer;
    answer.kind = Answer::CloseMidReply;
    return answer;
}

FakeService::Answer FakeService::noAnswer()
{
    Answer answer;
    answer.kind = Answer::NoAnswer;
    return answer;
}

FakeService::Answer FakeService::picture(const QByteArray &bytes, const QByteArray &contentType)
{
    Answer answer;
    answer.body = bytes;
    answer.contentType = contentType;
    answer.headers = {{"Cache-Control", "max-age=86400"}};
    return answer;
}

FakeService::Answer FakeService::png(const QImage &image)
{
    return picture(encode(image));
}

QByteArray FakeService::encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The shade wraps round the palette, so 8 picks index 2; it must not be negative. The disc is two
// thirds of the shorter side and centred: a 90 by 60 picture gets a disc of 40 at (25, 10).
FakeService::Answer FakeService::swatch(int shade, const QSize &size)
{
    static const QColor colours[] = {"#E67E22", "#27AE60", "#C0392B", "#8E44AD", "#2980B9", "#D4AC0D"};
    QImage image(size, QImage::Format_RGB32);
    image.fill(colours[shade % 6]);
    QPainter painter(&image);
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.setPen(Qt::NoPen);
    const int side = qMin(size.width(), size.height()) * 2 / 3;
    painter.drawEllipse(QRect(QPoint(0, 0), QSize(side, side)).translated((size.width() - side) / 2, (size.height() - side) / 2));
    painter.end();
    return png(image);
}

FakeService::Answer FakeService::endless(const QByteArray &prefix)
{
    Answer answer;
    answer.kind = Answer::Stream;
    answer.body = prefix;
    answer.contentType = "image/png";
    return answer;
}

// With 3 bytes at 20 ms, the first goes out at once, the others at about 20 and 40 ms, and the
// connection closes on the following tick.
FakeService::Answer FakeService::trickle(const QByteArray &body, int intervalMs)
{
    Answer answer;
    answer.kind = Answer::Stream;
    answer.body = body;
    answer.declaredLength = body.size();
    answer.chunk = 1;
    answer.intervalMs = intervalMs;
    answer.contentType = "image/png";
    return answer;
}

FakeService::Answer FakeService::redirect(const QByteArray &location)
{
    Answer answer;
    answer.kind = Answer::Status;
    answer.status = 302;
    answer.contentType = "text/plain";
    answer.headers = {{"Location", location}};
    return answer;
}

// Turning holding off affects later requests only; replies already held still wait for release()
// or releaseAll().
void FakeService::setHolding(bool holding)
{
    m_holding = holding;
}

QList<FakeService::Request> FakeService::held() const
{
    QList<Request> out;
    for (const Held &h : m_held)
        out.append(h.request);
    return out;
}

// The index refers to the list as it is now, and taking one entry shifts the later ones down. An
// index out of range is ignored, and an answer whose socket has gone is dropped.
void FakeService::release(int index)
{
    if (index < 0 || index >= m_held.size())
        return;
    Held h = m_held.takeAt(index);
    if (h.socket)
        send(h.socket, h.answer);
}

void FakeService::releaseAll()
{
    while (!m_held.isEmpty())
        release(0);
}

QList<QByteArray> FakeService::requestLines() const
{
    QList<QByteArray> out;
    for (const Request &r : m_requests)
        out.append(r.line);
    return out;
}

QList<QByteArray> FakeService::targets() const
{
    QList<QByteArray> out;
    for (const Request &r : m_requests)
        out.append(r.target.mid(1));
    return out;
}

QList<QByteArray> FakeService::targets(const QByteArray &path) const
{
    QList<QByteArray> out;
    for (const Request &r : m_requests) {
        if (r.path == path)
            out.append(r.target.mid(1));
    }
    return out;
}

// Held replies are discarded unsent, so their clients get no answer. Streams already running carry
// on.
void FakeService::reset()
{
    m_always.clear();
    m_once.clear();
    m_held.clear();
    m_requests.clear();
    m_holding = false;
}

// Counts the whole log since it was last cleared, not just new arrivals. The wait is cut into
// short slices that run the event loop, because the server needs that loop to receive anything.
bool FakeService::waitForRequests(int n, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (m_requests.size() < n && !deadline.hasExpired())
        QTest::qWait(5);
    return m_requests.size() >= n;
}

// TCP may deliver part of a request or several at once, so bytes gather per socket and the loop
// takes out each complete request. What is left stays in the buffer for the next call.
void FakeService::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const int headerEnd = int(buffer.indexOf("\r\n\r\n"));
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        request.line = lines.value(0).trimmed();
        const QList<QByteArray> parts = request.line.split(' ');
        request.method = parts.value(0);
        request.target = parts.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            // Only the first colon separates name from value, so a Host value keeps its port. A
            // repeated header keeps its last value.
            const int colon = int(line.indexOf(':'));
            if (colon > 0)
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length", "0").toInt();
        // Nothing is consumed until the body is complete, so the headers are parsed again next
        // time. With headers ending at 60 and a length of 10, 74 bytes are needed, 4 of them for
        // the blank line.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        QByteArray target = request.target.mid(1);
        const int question = int(target.indexOf('?'));
        request.path = question >= 0 ? target.left(question) : target;
        request.query = question >= 0 ? target.mid(question + 1) : QByteArray();
        // Logged before the signal so that a slot finds it in lastRequest(). The answer is chosen
        // afterwards, so a directly connected slot can still script the reply to this very
        // request.
        m_requests.append(request);
        emit requestReceived(request);

        // The answer is fixed on arrival even while holding, so a once() entry is used up now and
        // not at release.
        const Answer answer = answerFor(request);
        if (m_holding)
            m_held.append(Held{socket, request, answer});
        else
            send(socket, answer);
    }
}

// The full target is tried before the bare path, and for each key the queue comes before the
// standing answer. An always() for "fetch_recipes?page=2" therefore beats a once() for
// "fetch_recipes".
FakeService::Answer FakeService::answerFor(const Request &request)
{
    const QByteArray full = request.target.mid(1);
    for (const QByteArray &key : {full, request.path}) {
        auto queue = m_once.find(key);
        if (queue != m_once.end() && !queue->isEmpty())
            return queue->dequeue();
        auto standing = m_always.constFind(key);
        if (standing != m_always.constEnd())
            return *standing;
    }
    if (m_hasFallback)
        return m_fallback;
    return status(404);
}

void FakeService::send(QTcpSocket *socket, const Answer &answer)
{
    if (answer.kind == Answer::NoAnswer)
        return;
    QByteArray reason = answer.status == 200 ? "OK" : "Error";
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    if (answer.kind == Answer::Stream) {
        // Without a declared length the client can only tell the end of the body by the connection
        // closing.
        if (answer.declaredLength >= 0)
            head += "Content-Length: " + QByteArray::number(answer.declaredLength) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        stream(socket, answer);
        return;
    }
    if (answer.kind == Answer::CloseMidReply) {
        // Promises 4096 bytes but sends 27 and closes, so the client sees a reply cut short inside
        // an element.
        head += "Content-Length: 4096\r\n\r\n<recipes><recipe><name>Nasi";
        socket->write(head);
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    // The exact length marks where this reply ends, which lets the client send its next request on
    // the same connection.
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";
    socket->write(head + answer.body);
}

void FakeService::stream(QTcpSocket *socket, const Answer &answer)
{
    // Writes while the client takes the bytes; a client that stops reading
    // or goes away ends the stream.
    struct State
    {
        qint64 sent = 0;
        bool done = false;
    };
    // Shared by the lambdas below, which outlive this call.
    auto state = std::make_shared<State>();
    ++m_openStreams;
    auto *timer = new QTimer(socket);
    // Reached from pump(), from disconnected and from destroyed; the flag makes sure the stream is
    // counted out only once.
    auto finish = [this, state, timer] {
        if (state->done)
            return;
        state->done = true;
        timer->stop();
        --m_openStreams;
    };
    auto pump = [this, socket, answer, state, finish] {
        if (state->done)
            return;
        if (socket->state() != QAbstractSocket::ConnectedState) {
            finish();
            return;
        }
        // Stops a slow client from growing the socket's queue without limit: with 64 KiB chunks it
        // peaks near 320 KiB. bytesStreamed() also stops rising once the client stops reading.
        if (socket->bytesToWrite() > 256 * 1024)
            return;
        // With a length of 100000 and chunks of 65536, the writes are 65536 and 34464, then
        // nothing is left and the connection closes. Without a length this is always a full chunk,
        // so the stream never ends by itself.
        const qint64 left = answer.declaredLength >= 0 ? answer.declaredLength - state->sent : answer.chunk;
        if (left <= 0) {
            finish();
            socket->disconnectFromHost();
            return;
        }
        QByteArray chunk;
        // A chunk stops at the end of the body, so a 10-byte prefix goes out alone and zero bytes
        // follow. The count uses the actual chunk size for that reason.
        if (state->sent < answer.body.size())
            chunk = answer.body.mid(int(state->sent), int(qMin<qint64>(left, answer.chunk)));
        else
            chunk = QByteArray(int(qMin<qint64>(left, answer.chunk)), '\0');
        socket->write(chunk);
        state->sent += chunk.size();
        m_bytesStreamed += chunk.size();
    };
    connect(socket, &QTcpSocket::disconnected, this, finish);
    connect(socket, &QObject::destroyed, this, finish);
    // Refills as soon as the client takes data. With an interval set this is left out, since it
    // would send chunks ahead of the timer.
    if (answer.intervalMs <= 0)
        connect(socket, &QTcpSocket::bytesWritten, this, pump);
    connect(timer, &QTimer::timeout, this, pump);
    timer->start(answer.intervalMs > 0 ? answer.intervalMs : 5);
    pump();
}
