#pragma once

#include <QByteArray>
#include <QImage>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTcpServer>

class QTcpSocket;

// A scripted HTTP service on 127.0.0.1 for tests. It records every raw
// request line (and body), answers from a script per path, and can hold
// replies until the test releases them, so a test picks the order in which
// replies arrive. Constructing one points the app's base URL at it.
class FakeService : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        // Stream: the body (as a prefix) then filler bytes, `chunk` bytes every
        // `intervalMs` (0: as fast as the client takes them), up to
        // `declaredLength` (sent as Content-Length) or for ever (-1).
        enum Kind { Body, Status, CloseMidReply, NoAnswer, Stream };
        Kind kind = Body;
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/xml; charset=utf-8";
        QList<QPair<QByteArray, QByteArray>> headers;
        qint64 declaredLength = -1;
        int chunk = 64 * 1024;
        int intervalMs = 0;
    };

    struct Request
    {
        QByteArray line;   // "GET /fetch_recipes?page=2 HTTP/1.1"
        QByteArray method;
        QByteArray target; // "/fetch_recipes?page=2", exactly as sent
        QByteArray path;   // "fetch_recipes", no leading "/" and no query
        QByteArray query;  // "page=2"
        QMap<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };

    explicit FakeService(QObject *parent = nullptr);
    ~FakeService() override;

    QString baseUrl() const;
    quint16 port() const;

    // Scripts. A key is a path ("fetch_recipes") or a path with its query
    // ("search_recipe?name=Ayam"); the longer match wins. once() answers are
    // used up first, in order; always() answers every request after that.
    void always(const QByteArray &key, const Answer &answer);
    // The answer for every path without a script of its own (default: 404).
    void fallback(const Answer &answer) { m_fallback = answer; m_hasFallback = true; }
    void once(const QByteArray &key, const Answer &answer);
    static Answer xml(const QByteArray &body);
    static Answer text(const QByteArray &body); // a bare text line
    static Answer empty();
    static Answer status(int code);
    // An error status with the service's reason as a line of plain text.
    static Answer refusal(int code, const QByteArray &words);
    static Answer closeMidReply();
    static Answer noAnswer(); // the connection stays open with no reply
    // A picture answer, with the service's cache header.
    static Answer picture(const QByteArray &bytes, const QByteArray &contentType = "image/png");
    static Answer png(const QImage &image);
    // The image's bytes in this format (Qt's format names).
    static QByteArray encode(const QImage &image, const char *format = "PNG");
    // A PNG of one of six colours with a light disc, for screens that show pictures.
    static Answer swatch(int shade, const QSize &size);
    static Answer endless(const QByteArray &prefix = {});
    static Answer trickle(const QByteArray &body, int intervalMs); // one byte at a time
    static Answer redirect(const QByteArray &location);

    // Shorthands for always(key, ...).
    void replyXml(const QByteArray &key, const QByteArray &body) { always(key, xml(body)); }
    void replyText(const QByteArray &key, const QByteArray &body) { always(key, text(body)); }

    // Holding: while on, answers wait until released (in any order).
    void setHolding(bool holding);
    int heldCount() const { return int(m_held.size()); }
    QList<Request> held() const;
    void release(int index = 0);
    void releaseAll();

    // Body bytes handed to the sockets by Stream answers so far.
    qint64 bytesStreamed() const { return m_bytesStreamed; }
    int openStreams() const { return m_openStreams; }

    QList<Request> requests() const { return m_requests; }
    QList<QByteArray> requestLines() const;
    QList<QByteArray> targets() const; // targets without the leading "/"
    QList<QByteArray> targets(const QByteArray &path) const; // only those to this path
    Request lastRequest() const { return m_requests.isEmpty() ? Request() : m_requests.last(); }
    int requestCount() const { return int(m_requests.size()); }
    void clearRequests() { m_requests.clear(); }
    void reset(); // scripts, held answers and the log

    // Waits (running the event loop) until at least n requests have arrived.
    bool waitForRequests(int n, int timeoutMs = 5000);

signals:
    void requestReceived(const FakeService::Request &request);

private:
    struct Held
    {
        QPointer<QTcpSocket> socket;
        Request request;
        Answer answer;
    };
    void onReadyRead(QTcpSocket *socket);
    Answer answerFor(const Request &request);
    void send(QTcpSocket *socket, const Answer &answer);
    void stream(QTcpSocket *socket, const Answer &answer);

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_always;
    QHash<QByteArray, QQueue<Answer>> m_once;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Held> m_held;
    QList<Request> m_requests;
    bool m_holding = false;
    Answer m_fallback;
    bool m_hasFallback = false;
    qint64 m_bytesStreamed = 0;
    int m_openStreams = 0;
};

// Lets tests use an Answer as a column of QtTest data rows.
Q_DECLARE_METATYPE(FakeService::Answer)
