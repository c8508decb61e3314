#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QUrl>
#include <functional>

// Pictures from the service: fetched once through the app's network layer,
// kept (as their encoded bytes) in a small memory cache beside the disk
// cache, and decoded off the UI thread with bounds on what a picture may be.
namespace Pictures {

// Raster formats only, told by their first bytes (never by a name or a
// content type): an SVG or anything else is never decoded.
QByteArray formatOf(const QByteArray &bytes); // "png", "jpeg", "gif", "webp" or empty

// A picture larger than this on either side, or with more pixels than
// kMaxPixels, fails to decode.
constexpr int kMaxSide = 8192;
constexpr qint64 kMaxPixels = 24 * 1000 * 1000;
// Encoded bytes kept in memory for the next screen that shows the picture.
constexpr int kMemoryCacheBytes = 16 * 1024 * 1024;
// Pictures on the way at once. The manager opens six connections to a host:
// the rest stay free for service calls, however slow the pictures are.
constexpr int kMaxTransfers = 4;

// Decodes bytes into an image no larger than `requested` (a side of 0 keeps
// the proportions; an invalid size keeps the picture's own). A null image
// and `error` set when the bytes are not a picture we accept.
QImage decode(const QByteArray &bytes, const QSize &requested, QString *error = nullptr);

class Loader;
Loader *loader();

// Fetches pictures on the UI thread through Network::manager(). Requests
// for an address already on its way join that transfer.
class Loader : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const QByteArray &bytes, const QString &error)>;

    // Only addresses on the service's origin are fetched. `done` runs on the
    // UI thread, once.
    void fetch(const QUrl &url, const Done &done);
    void clearMemory();

private:
    friend Loader *loader();
    Loader() = default;
    void start(const QUrl &url);
    void finish(const QUrl &url, const QByteArray &bytes, const QString &error);

    QHash<QUrl, QList<Done>> m_waiting;
    QList<QUrl> m_queued;
    int m_running = 0;
    QCache<QUrl, QByteArray> m_memory{kMemoryCacheBytes};
};

} // namespace Pictures

// "image://service/<full address>": RemoteImage's pictures.
class PictureProvider : public QQuickAsyncImageProvider
{
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};
