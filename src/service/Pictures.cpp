#include "service/Pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMutex>
#include <QNetworkReply>
#include <QThread>
#include <QThreadPool>
#include <atomic>

#include "common/MyKuveroUrlConstant.h"
#include "service/Network.h"

QByteArray Pictures::formatOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "webp";
    return {};
}

QImage Pictures::decode(const QByteArray &bytes, const QSize &requested, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QImage();
    };
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return fail(QStringLiteral("not a PNG, JPEG, GIF or WebP picture"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide
        || qint64(size.width()) * size.height() > kMaxPixels)
        return fail(QStringLiteral("picture too large or unreadable"));
    if (requested.width() > 0 || requested.height() > 0) {
        QSize target = requested;
        if (target.width() <= 0)
            target.setWidth(kMaxSide);
        if (target.height() <= 0)
            target.setHeight(kMaxSide);
        target = size.scaled(target, requested.width() > 0 && requested.height() > 0 ? Qt::KeepAspectRatioByExpanding
                                                                                     : Qt::KeepAspectRatio);
        if (target.width() < size.width() && target.height() < size.height() && !target.isEmpty())
            reader.setScaledSize(target);
    }
    QImage image = reader.read();
    if (image.isNull())
        return fail(reader.errorString());
    return image;
}

Pictures::Loader *Pictures::loader()
{
    static Loader *const instance = [] {
        // The decoded size is bounded here too, whatever reads a picture.
        QImageReader::setAllocationLimit(128);
        auto *loader = new Loader;
        if (QCoreApplication::instance())
            loader->moveToThread(QCoreApplication::instance()->thread());
        return loader;
    }();
    return instance;
}

namespace {
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
        == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}
} // namespace

void Pictures::Loader::fetch(const QUrl &url, const Done &done)
{
    const QUrl service(MyKuveroUrlConstant::URL());
    if (!url.isValid() || !sameOrigin(url, service)
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        done({}, QStringLiteral("not a picture of the service"));
        return;
    }
    if (const QByteArray *bytes = m_memory.object(url)) {
        done(*bytes, {});
        return;
    }
    auto waiting = m_waiting.find(url);
    if (waiting != m_waiting.end()) {
        waiting->append(done);
        return;
    }
    m_waiting.insert(url, {done});
    ++m_started;
    QNetworkReply *reply = Network::manager()->get(Network::pictureRequest(url));
    new Network::BodyReader(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const Network::BodyReader *body = Network::BodyReader::of(reply);
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299 || body->overCap())
            finish(url, {}, body->overCap() ? QStringLiteral("picture too large") : reply->errorString());
        else if (formatOf(body->body()).isEmpty())
            finish(url, {}, QStringLiteral("not a PNG, JPEG, GIF or WebP picture"));
        else
            finish(url, body->body(), {});
    });
}

void Pictures::Loader::finish(const QUrl &url, const QByteArray &bytes, const QString &error)
{
    if (error.isEmpty())
        m_memory.insert(url, new QByteArray(bytes), int(qMin<qsizetype>(bytes.size(), kMemoryCacheBytes)));
    const QList<Done> waiting = m_waiting.take(url);
    for (const Done &done : waiting)
        done(bytes, error);
}

void Pictures::Loader::clearMemory()
{
    m_memory.clear();
}

namespace {
QThreadPool *decodePool()
{
    // Two at a time: what decoding may hold in memory stays bounded.
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(2);
        return p;
    }();
    return pool;
}

// Lives until finished() is emitted, which happens exactly once.
class PictureResponse : public QQuickImageResponse
{
public:
    QQuickTextureFactory *textureFactory() const override
    {
        QMutexLocker lock(&m_mutex);
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_error;
    }
    void cancel() override { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

    void complete(const QImage &image, const QString &error)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_image = image;
            m_error = error;
        }
        emit finished();
    }

private:
    mutable QMutex m_mutex;
    QImage m_image;
    QString m_error;
    std::atomic_bool m_cancelled{false};
};
} // namespace

QQuickImageResponse *PictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new PictureResponse;
    const QUrl url(id);
    Pictures::Loader *loader = Pictures::loader();
    QMetaObject::invokeMethod(loader, [loader, response, url, requestedSize] {
        loader->fetch(url, [response, requestedSize](const QByteArray &bytes, const QString &error) {
            if (!error.isEmpty() || response->cancelled()) {
                response->complete({}, error.isEmpty() ? QStringLiteral("cancelled") : error);
                return;
            }
            decodePool()->start([response, bytes, requestedSize] {
                if (response->cancelled()) {
                    response->complete({}, QStringLiteral("cancelled"));
                    return;
                }
                QString why;
                const QImage image = Pictures::decode(bytes, requestedSize, &why);
                response->complete(image, why);
            });
        });
    }, Qt::QueuedConnection);
    return response;
}
