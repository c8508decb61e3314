/*
 * Turns a picture address on the service's origin into a decoded image for Qt Quick. A request is
 * posted to the loader's thread, where it is answered from memory, joins a transfer for the same
 * address, or is started or queued; the encoded bytes then go to a small thread pool for decoding.
 * The loader's containers have no lock and belong to its thread alone. Threads meet in a link
 * whose mutex guards the pointer to the response and whose flag marks it cancelled.
 */
#include "service/Pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QMutex>
#include <QNetworkReply>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>

#include "common/MyKuveroUrlConstant.h"
#include "service/Network.h"

namespace {
constexpr QLatin1String kNotAPicture("not a PNG, JPEG, GIF or WebP picture");
} // namespace

QByteArray Pictures::formatOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    // Offsets 4 to 7 of a RIFF file hold a length, so the WEBP tag is read at 8 and at least 12
    // bytes are needed.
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
        return fail(kNotAPicture);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    // The size comes from the header, before read() decodes the pixels. 6000 x 4000 is exactly
    // 24,000,000 and passes; 6000 x 4001 fails. A format handler that can't tell the size gives an
    // invalid one, which fails too.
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
        // With one side given, the other is opened to kMaxSide: 200 x 0 on a 1600 x 1200 picture
        // gives 200 x 150. With both given, the result covers the box: 200 x 200 gives 266 x 200.
        target = size.scaled(target, requested.width() > 0 && requested.height() > 0 ? Qt::KeepAspectRatioByExpanding
                                                                                     : Qt::KeepAspectRatio);
        // Scaling only ever shrinks. A side that rounds to 0, as for an 8000 x 10 picture at width
        // 100, leaves the picture at its own size.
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

// Has to be called on the loader's thread. A refusal or a memory hit calls done before fetch
// returns; otherwise it runs from finish().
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
    // The entry stands from here until finish() takes it, so a queued address is joined just as a
    // running one is.
    m_waiting.insert(url, {done});
    if (m_running < kMaxTransfers)
        start(url);
    else
        m_queued.append(url);
}

void Pictures::Loader::start(const QUrl &url)
{
    ++m_running;
    QNetworkReply *reply = Network::manager()->get(Network::pictureRequest(url));
    new Network::BodyReader(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        // The slot is freed and passed on before the callbacks run, so a fetch made by one of them
        // sees the true count. deleteLater keeps the reply usable to the end of this function.
        --m_running;
        if (!m_queued.isEmpty())
            start(m_queued.takeFirst());
        const Network::BodyReader *body = Network::BodyReader::of(reply);
        if (!body->succeeded())
            finish(url, {}, body->overCap() ? QStringLiteral("picture too large") : reply->errorString());
        else if (formatOf(body->body()).isEmpty())
            finish(url, {}, kNotAPicture);
        else
            finish(url, body->body(), {});
    });
}

void Pictures::Loader::finish(const QUrl &url, const QByteArray &bytes, const QString &error)
{
    // QCache drops an object whose cost exceeds its maximum, so the cost is capped at that
    // maximum.
    if (error.isEmpty())
        m_memory.insert(url, new QByteArray(bytes), int(qMin<qsizetype>(bytes.size(), kMemoryCacheBytes)));
    // Taken out before the calls: a callback that asks for the same address again starts anew
    // instead of growing the list being walked.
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

// The engine may drop a response (its engine going away) while its picture
// is still on the way: what completes it goes through this, never through a
// bare pointer.
class PictureResponse;
struct ResponseLink
{
    QRecursiveMutex mutex; // finished() may be handled at once, on this thread
    PictureResponse *response = nullptr;
    std::atomic_bool cancelled{false};
};

class PictureResponse : public QQuickImageResponse
{
public:
    PictureResponse()
        : m_link(std::make_shared<ResponseLink>())
    {
        m_link->response = this;
    }
    ~PictureResponse() override
    {
        // Waits for a complete() running on another thread; once the pointer is null, a later one
        // does nothing.
        QMutexLocker lock(&m_link->mutex);
        m_link->response = nullptr;
    }
    std::shared_ptr<ResponseLink> link() const { return m_link; }

    QQuickTextureFactory *textureFactory() const override
    {
        QMutexLocker lock(&m_link->mutex);
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override
    {
        QMutexLocker lock(&m_link->mutex);
        return m_error;
    }
    // Only raises the flag: finished() still comes through complete() when the pending step
    // notices it.
    void cancel() override { m_link->cancelled = true; }

    // Emits finished() once, if the response still lives.
    static void complete(const std::shared_ptr<ResponseLink> &link, const QImage &image, const QString &error)
    {
        QMutexLocker lock(&link->mutex);
        PictureResponse *response = link->response;
        if (!response)
            return;
        link->response = nullptr; // once
        response->m_image = image;
        response->m_error = error;
        // Emitted under the lock so that the response can't be destroyed on another thread
        // meanwhile; the caller's shared_ptr keeps the mutex alive.
        emit response->finished();
    }

private:
    std::shared_ptr<ResponseLink> m_link;
    QImage m_image;
    QString m_error;
};
} // namespace

QQuickImageResponse *PictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new PictureResponse;
    const std::shared_ptr<ResponseLink> link = response->link();
    const QUrl url(id);
    Pictures::Loader *loader = Pictures::loader();
    QMetaObject::invokeMethod(loader, [loader, link, url, requestedSize] {
        loader->fetch(url, [link, requestedSize](const QByteArray &bytes, const QString &error) {
            if (!error.isEmpty() || link->cancelled) {
                PictureResponse::complete(link, {}, error.isEmpty() ? QStringLiteral("cancelled") : error);
                return;
            }
            decodePool()->start([link, bytes, requestedSize] {
                // Asked again because the task may have waited for a free thread.
                if (link->cancelled) {
                    PictureResponse::complete(link, {}, QStringLiteral("cancelled"));
                    return;
                }
                QString why;
                const QImage image = Pictures::decode(bytes, requestedSize, &why);
                PictureResponse::complete(link, image, why);
            });
        });
    }, Qt::QueuedConnection);
    return response;
}
