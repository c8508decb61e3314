#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlNetworkAccessManagerFactory>
#include <QtGlobal>

class QNetworkReply;
class QQmlEngine;

// The one network layer of the app. Every transfer, service calls and
// pictures alike, goes through a GuardedNetworkManager: an inactivity
// timeout, an overall deadline, a size cap and redirects only within the
// same origin (scheme, host and port).
namespace Network {
// The app's manager (with its cookie jar and the picture cache), on the UI
// thread.
QNetworkAccessManager *manager();

// A request that moves no bytes for this long ends in a fault, so that a
// stalled connection cannot leave a screen waiting for ever.
int transferTimeoutMs();
void setTransferTimeoutMs(int ms);

// A transfer that has not finished after this long is aborted, however
// steadily it trickles.
int transferDeadlineMs();
void setTransferDeadlineMs(int ms);

// Replies larger than this end in a fault instead of filling memory.
constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
// A picture larger than this is aborted as soon as it is known to be.
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;
// The pictures kept on disk between runs.
constexpr qint64 kPictureCacheBytes = 64 * 1024 * 1024;
constexpr int kMaxRedirects = 5;

// A request attribute: the size cap of this transfer (qint64 bytes).
constexpr QNetworkRequest::Attribute kByteCapAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
// A request attribute: true for a picture, the only thing the disk cache keeps.
constexpr QNetworkRequest::Attribute kPictureAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 2);

// A service call: never from or into the cache (records live in the state
// object only).
QNetworkRequest serviceRequest(const QUrl &url);
// A picture: from the cache while the service's cache headers allow it.
QNetworkRequest pictureRequest(const QUrl &url);

// No transport fault and a 2xx status.
bool succeeded(QNetworkReply *reply);

// Reads the reply's body as it arrives (the reply buffers no more than a
// little of it) and aborts the transfer once it passes the request's cap.
// body() gives what was read; overCap() tells whether the cap ended it;
// succeeded() is Network::succeeded() within the cap.
class BodyReader : public QObject
{
    Q_OBJECT

public:
    explicit BodyReader(QNetworkReply *reply);
    static BodyReader *of(QNetworkReply *reply);
    QByteArray body() const { return m_body; }
    bool overCap() const { return m_overCap; }
    bool succeeded() const;

private:
    void read();
    QNetworkReply *m_reply;
    qint64 m_cap;
    QByteArray m_body;
    bool m_overCap = false;
};

// Where the picture cache lives (the platform's cache folder); clearCache()
// empties it (tests start from nothing).
QString cacheDirectory();
void clearCache();

// Hands QML the app's network layer: a factory for the engine's own managers
// and the picture provider behind RemoteImage ("image://service/...").
void installInto(QQmlEngine *engine);
} // namespace Network

// Applies the network policy to every request it makes, whoever made it.
class GuardedNetworkManager : public QNetworkAccessManager
{
public:
    explicit GuardedNetworkManager(QObject *parent = nullptr);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override;
};

// The QML engine's managers, for whatever QML fetches by itself (every
// picture from the service goes through the picture provider instead).
class GuardedNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;
};
