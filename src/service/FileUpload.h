#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// Sends a picked picture to the service: a multipart POST to the base URL
// followed by "xml/attachment/", the file in the part "Filedata" with its name.
// What goes is the photo shrunk: JPEG, turned upright, its long edge at most
// kMaxEdge, without its metadata (camera, place). start() ends in started()
// then completed() or failed(); a missing or empty file fails at once, and
// one that is not a picture the service takes fails before anything is sent.
class FileUpload : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool start(const QUrl &file) = 0;
    virtual bool isRunning() const = 0;

    static constexpr int kMaxEdge = 2048;

    // Why `file` cannot be uploaded, in the user's words; empty when it can:
    // a file with bytes, in one of the picture types the service takes.
    static QString unusableReason(const QUrl &file);
    // The file-name patterns of the picture types the service takes.
    static QStringList pictureNamePatterns();
    // The photo as it is sent; empty when it cannot be read as a picture of
    // a type the service takes.
    static QByteArray shrunk(const QString &path);

signals:
    void started();
    // Bytes of the request written to the network so far, of `total`.
    void progress(qint64 sent, qint64 total);
    void completed();
    // The reason, in the user's words (the service's own when it refused in words).
    void failed(const QString &reason);
};

class HttpFileUpload : public FileUpload
{
    Q_OBJECT

public:
    using FileUpload::FileUpload;
    ~HttpFileUpload() override;

    bool start(const QUrl &file) override;
    bool isRunning() const override { return m_preparing || m_reply != nullptr; }

private:
    void send(const QByteArray &jpeg, const QString &fileName);

    bool m_preparing = false;
    class QNetworkReply *m_reply = nullptr;
};
