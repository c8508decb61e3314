#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// Sends a picked picture to the service: a multipart POST to the base URL
// followed by "xml/attachment/", the file in the part "Filedata" with its name.
// start() ends in started() then completed() or failed(); a missing or
// empty file fails at once with the reason and sends nothing.
class FileUpload : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool start(const QUrl &file) = 0;
    virtual bool isRunning() const = 0;

signals:
    void started();
    void progress(qint64 sent, qint64 total);
    void completed();
    void failed(const QString &reason);
};

class HttpFileUpload : public FileUpload
{
    Q_OBJECT

public:
    using FileUpload::FileUpload;
    ~HttpFileUpload() override;

    bool start(const QUrl &file) override;
    bool isRunning() const override { return m_reply != nullptr; }

private:
    class QNetworkReply *m_reply = nullptr;
};
