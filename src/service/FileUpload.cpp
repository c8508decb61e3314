#include "service/FileUpload.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QImageReader>
#include <QImageWriter>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include "common/MyKuveroUrlConstant.h"
#include "service/Network.h"
#include "service/ServiceRequest.h"

namespace {
// The picture types the service takes, by what the file holds.
bool takenByTheService(const QByteArray &format)
{
    return format == "jpeg" || format == "jpg" || format == "png" || format == "gif" || format == "webp";
}

QString localPath(const QUrl &fileUrl)
{
    return fileUrl.isLocalFile() ? fileUrl.toLocalFile() : fileUrl.toString();
}

// Nothing picked, gone, empty or unreadable.
bool nothingToSend(const QFileInfo &file)
{
    return file.filePath().isEmpty() || !file.isFile() || file.size() == 0 || !file.isReadable();
}

QString zeroByte()
{
    return QCoreApplication::translate("FileUpload", "ERROR: zero-byte file");
}

QString notAPicture()
{
    return QCoreApplication::translate("FileUpload",
                                       "This file cannot be uploaded: please choose a JPEG, PNG, GIF or WebP photo.");
}
} // namespace

QStringList FileUpload::pictureNamePatterns()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.gif"),
            QStringLiteral("*.webp")};
}

QString FileUpload::unusableReason(const QUrl &fileUrl)
{
    const QString path = localPath(fileUrl);
    // Whatever keeps it from starting, the user is told the same.
    if (nothingToSend(QFileInfo(path)))
        return zeroByte();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !takenByTheService(reader.format()))
        return notAPicture();
    return QString();
}

QByteArray FileUpload::shrunk(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!takenByTheService(reader.format()))
        return {};
    reader.setAutoTransform(true); // the camera's orientation, applied
    const QSize stored = reader.size();
    // Decoded small where the format can (JPEG), so a large photo never
    // needs its full size in memory.
    if (stored.isValid() && qMax(stored.width(), stored.height()) > kMaxEdge
        && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(stored.scaled(kMaxEdge, kMaxEdge, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (qMax(image.width(), image.height()) > kMaxEdge)
        image = image.scaled(kMaxEdge, kMaxEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Drawn onto a fresh picture: none of the file's texts or metadata come
    // along, and transparency becomes white.
    QImage plain(image.size(), QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter painter(&plain);
        painter.drawImage(0, 0, image);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    if (!writer.write(plain))
        return {};
    return jpeg;
}

HttpFileUpload::~HttpFileUpload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

bool HttpFileUpload::start(const QUrl &fileUrl)
{
    if (isRunning())
        return false;
    const QString path = localPath(fileUrl);
    // Nothing to send: refused at once. Whether the bytes are a picture the
    // service takes is found out while the photo is shrunk.
    const QFileInfo info(path);
    if (nothingToSend(info)) {
        emit failed(zeroByte());
        return false;
    }
    // The file name goes into a quoted header value: keep quotes and line breaks out.
    QString name = info.completeBaseName();
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    name += QStringLiteral(".jpg");

    m_preparing = true;
    emit started();
    // Decoding a camera photo takes a while: off the UI thread.
    const QPointer<HttpFileUpload> self(this);
    QThreadPool::globalInstance()->start([self, path, name] {
        const QByteArray jpeg = shrunk(path);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, jpeg, name] {
                if (!self)
                    return;
                self->m_preparing = false;
                if (jpeg.isEmpty())
                    emit self->failed(notAPicture());
                else
                    self->send(jpeg, name);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void HttpFileUpload::send(const QByteArray &jpeg, const QString &fileName)
{
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"Filedata\"; filename=\"" + fileName.toUtf8() + '"');
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("image/jpeg"));
    part.setBody(jpeg);
    multiPart->append(part);

    QNetworkRequest request(QUrl(MyKuveroUrlConstant::URL() + QStringLiteral("xml/attachment/")));
    m_reply = Network::manager()->post(request, multiPart);
    multiPart->setParent(m_reply);
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total > 0)
            emit progress(sent, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        reply->deleteLater();
        if (Network::succeeded(reply)) {
            emit completed();
            return;
        }
        // Refused in words (too large, not a picture it takes): its words.
        const QString words = ServiceRequest::refusalWords(reply);
        emit failed(words.isEmpty() ? tr("Upload failed") : words);
    });
}
