#include "service/FileUpload.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "common/MyKuveroUrlConstant.h"
#include "service/Network.h"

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
    if (m_reply)
        return false;
    const QString path = fileUrl.isLocalFile() ? fileUrl.toLocalFile() : fileUrl.toString();
    // Whatever keeps it from starting (nothing picked, gone, empty, unreadable),
    // the user is told the same.
    const QFileInfo info(path);
    auto *file = new QFile(path);
    if (path.isEmpty() || !info.isFile() || info.size() == 0 || !file->open(QIODevice::ReadOnly)) {
        delete file;
        emit failed(tr("ERROR: zero-byte file"));
        return false;
    }

    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    // The file name goes into a quoted header value: keep quotes and line breaks out.
    QString name = info.fileName();
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    part.setRawHeader("Content-Disposition",
                      "form-data; name=\"Filedata\"; filename=\"" + name.toUtf8() + '"');
    part.setHeader(QNetworkRequest::ContentTypeHeader, QMimeDatabase().mimeTypeForFile(info).name());
    part.setBodyDevice(file);
    file->setParent(multiPart);
    multiPart->append(part);

    QNetworkRequest request(QUrl(MyKuveroUrlConstant::URL() + QStringLiteral("xml/attachment/")));
    request.setTransferTimeout(Network::transferTimeoutMs());
    m_reply = Network::manager()->post(request, multiPart);
    multiPart->setParent(m_reply);
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total > 0)
            emit progress(sent, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
            emit failed(tr("Upload failed"));
        else
            emit completed();
    });
    emit started();
    return true;
}
