#include "service/Network.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkDiskCache>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>

#include "service/Pictures.h"

namespace {
QPointer<QNetworkAccessManager> s_manager;
QAtomicInt s_timeoutMs = 30000;
QAtomicInt s_deadlineMs = 60000;
// What a reply holds before the reader takes it: back-pressure on the socket,
// so an endless body never piles up in memory.
constexpr qint64 kReadBuffer = 256 * 1024;

qint64 byteCap(const QNetworkRequest &request)
{
    const QVariant cap = request.attribute(Network::kByteCapAttribute);
    return cap.isValid() ? cap.toLongLong() : Network::kMaxReplyBytes;
}
} // namespace

QNetworkAccessManager *Network::manager()
{
    if (!s_manager) {
        s_manager = new GuardedNetworkManager(QCoreApplication::instance());
        auto *cache = new QNetworkDiskCache(s_manager);
        cache->setCacheDirectory(cacheDirectory());
        cache->setMaximumCacheSize(kPictureCacheBytes);
        s_manager->setCache(cache);
    }
    return s_manager;
}

int Network::transferTimeoutMs()
{
    return s_timeoutMs.loadRelaxed();
}

void Network::setTransferTimeoutMs(int ms)
{
    s_timeoutMs.storeRelaxed(ms);
}

int Network::transferDeadlineMs()
{
    return s_deadlineMs.loadRelaxed();
}

void Network::setTransferDeadlineMs(int ms)
{
    s_deadlineMs.storeRelaxed(ms);
}

QNetworkRequest Network::serviceRequest(const QUrl &url)
{
    // Not saved and capped at kMaxReplyBytes: the manager does that for
    // every request that is not a picture.
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

QNetworkRequest Network::pictureRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // PreferNetwork is the HTTP rule: a fresh copy comes from the cache, a
    // stale one is revalidated.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    request.setAttribute(kByteCapAttribute, kMaxPictureBytes);
    request.setAttribute(kPictureAttribute, true);
    return request;
}

bool Network::succeeded(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299;
}

QString Network::cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pictures");
}

void Network::clearCache()
{
    if (s_manager && s_manager->cache())
        s_manager->cache()->clear();
    else
        QDir(cacheDirectory()).removeRecursively();
    Pictures::loader()->clearMemory();
}

void Network::installInto(QQmlEngine *engine)
{
    Pictures::loader(); // made on the UI thread, where it fetches
    if (!engine->networkAccessManagerFactory()) {
        static GuardedNetworkFactory factory;
        engine->setNetworkAccessManagerFactory(&factory);
    }
    if (!engine->imageProvider(QStringLiteral("service")))
        engine->addImageProvider(QStringLiteral("service"), new PictureProvider);
}

Network::BodyReader::BodyReader(QNetworkReply *reply)
    : QObject(reply)
    , m_reply(reply)
    , m_cap(byteCap(reply->request()))
{
    reply->setReadBufferSize(kReadBuffer);
    connect(reply, &QNetworkReply::readyRead, this, &BodyReader::read);
    // The last bytes and finished() may come together.
    connect(reply, &QNetworkReply::finished, this, &BodyReader::read);
}

Network::BodyReader *Network::BodyReader::of(QNetworkReply *reply)
{
    return reply->findChild<BodyReader *>(QString(), Qt::FindDirectChildrenOnly);
}

bool Network::BodyReader::succeeded() const
{
    return Network::succeeded(m_reply) && !m_overCap;
}

void Network::BodyReader::read()
{
    if (m_overCap || !m_reply->isOpen())
        return;
    const QByteArray chunk = m_reply->read(m_cap + 1 - m_body.size());
    m_body += chunk;
    if (m_body.size() > m_cap) {
        m_overCap = true;
        m_body.clear();
        m_reply->abort();
    }
}

GuardedNetworkManager::GuardedNetworkManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
    // No proxy: the service is reached directly, as any phone would.
    setProxy(QNetworkProxy::NoProxy);
}

QNetworkReply *GuardedNetworkManager::createRequest(Operation op, const QNetworkRequest &original, QIODevice *data)
{
    QNetworkRequest request(original);
    // Never to another host or scheme: a redirect could carry a password
    // in its address to whoever answers there.
    // A caller that follows none keeps it so.
    const QVariant asked = request.attribute(QNetworkRequest::RedirectPolicyAttribute);
    if (!asked.isValid() || asked.toInt() != QNetworkRequest::ManualRedirectPolicy)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(qMin(request.maximumRedirectsAllowed(), Network::kMaxRedirects));
    request.setTransferTimeout(Network::transferTimeoutMs());
    // Only pictures go on disk: never a record, a sign-in or a graph reply.
    if (!request.attribute(Network::kPictureAttribute).toBool())
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    const qint64 cap = byteCap(request);
    if (!request.attribute(Network::kByteCapAttribute).isValid())
        request.setAttribute(Network::kByteCapAttribute, cap);

    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, data);
    // A declared or received size past the cap ends the transfer at once.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
        if (received > cap || total > cap)
            reply->abort();
    });
    // An upload keeps going while it moves bytes; everything else has a
    // deadline of its own.
    if (!data) {
        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, reply, [reply] {
            if (reply->isRunning())
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
        deadline->start(Network::transferDeadlineMs());
    }
    return reply;
}

QNetworkAccessManager *GuardedNetworkFactory::create(QObject *parent)
{
    return new GuardedNetworkManager(parent);
}
