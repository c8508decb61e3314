#include <QtTest>

#include "FakeService.h"
#include "service/FileUpload.h"

Q_DECLARE_METATYPE(FakeService::Answer)

// The photo upload as the service sees it.
class FileUploadTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString makeFile(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(content);
        return file.fileName();
    }

private slots:
    void multipartPostWithTheFile()
    {
        FakeService service;
        service.always("xml/attachment/", FakeService::text("ok"));
        const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(300 * 1024, 'j');
        const QString path = makeFile("nasi lemak.jpg", jpeg);
        HttpFileUpload upload;
        QStringList events;
        connect(&upload, &FileUpload::started, this, [&] { events << "started"; });
        connect(&upload, &FileUpload::progress, this, [&](qint64 sent, qint64 total) {
            QVERIFY(sent <= total);
            if (events.last() != "progress")
                events << "progress";
        });
        connect(&upload, &FileUpload::completed, this, [&] { events << "completed"; });
        connect(&upload, &FileUpload::failed, this, [&](const QString &why) { events << "failed " + why; });
        QVERIFY(upload.start(QUrl::fromLocalFile(path)));
        QVERIFY(upload.isRunning());
        QVERIFY(QTest::qWaitFor([&] { return events.last() == "completed" || events.last().startsWith("failed"); }));
        QCOMPARE(events, (QStringList{"started", "progress", "completed"}));
        QVERIFY(!upload.isRunning());

        QCOMPARE(service.requestCount(), 1);
        const FakeService::Request request = service.lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/xml/attachment/"));
        const QByteArray type = request.headers.value("content-type");
        QVERIFY2(type.startsWith("multipart/form-data; boundary="), type);
        QByteArray boundary = type.mid(type.indexOf("boundary=") + 9);
        if (boundary.startsWith('"') && boundary.endsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        QVERIFY2(request.body.startsWith("--" + boundary + "\r\n"), request.body.left(200));
        QVERIFY(request.body.contains("Content-Disposition: form-data; name=\"Filedata\"; filename=\"nasi lemak.jpg\""));
        QVERIFY(request.body.contains("Content-Type: image/jpeg"));
        const qsizetype start = request.body.indexOf("\r\n\r\n") + 4;
        QCOMPARE(request.body.mid(start, jpeg.size()), jpeg);
        QVERIFY(request.body.endsWith("\r\n--" + boundary + "--\r\n"));
    }

    void fileNameCannotBreakTheHeader()
    {
        FakeService service;
        service.always("xml/attachment/", FakeService::text("ok"));
        HttpFileUpload upload;
        QSignalSpy done(&upload, &FileUpload::completed);
        QVERIFY(upload.start(QUrl::fromLocalFile(makeFile("a\"b.png", "png"))));
        QVERIFY(done.wait());
        QVERIFY(service.lastRequest().body.contains("name=\"Filedata\"; filename=\"ab.png\""));
    }

    void cannotStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("empty file") << makeFile("empty.jpg", "");
        QTest::newRow("missing file") << m_dir.filePath("none.jpg");
        QTest::newRow("a folder") << m_dir.path();
        QTest::newRow("nothing picked") << QString();
    }
    void cannotStart()
    {
        QFETCH(QString, file);
        FakeService service;
        HttpFileUpload upload;
        QSignalSpy started(&upload, &FileUpload::started);
        QSignalSpy failed(&upload, &FileUpload::failed);
        QVERIFY(!upload.start(file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file)));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("ERROR: zero-byte file"));
        QCOMPARE(started.count(), 0);
        QVERIFY(!upload.isRunning());
        QTest::qWait(50);
        QCOMPARE(service.requestCount(), 0);
    }

    void refusedByTheService_data()
    {
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::newRow("500") << FakeService::status(500);
        QTest::newRow("closed") << FakeService::closeMidReply();
    }
    void refusedByTheService()
    {
        QFETCH(FakeService::Answer, answer);
        FakeService service;
        service.always("xml/attachment/", answer);
        HttpFileUpload upload;
        QSignalSpy completed(&upload, &FileUpload::completed);
        QSignalSpy failed(&upload, &FileUpload::failed);
        QVERIFY(upload.start(QUrl::fromLocalFile(makeFile("p.jpg", "jpeg"))));
        QVERIFY(failed.wait());
        QCOMPARE(completed.count(), 0);
        QVERIFY(!upload.isRunning());
    }

    void oneUploadAtATimeAndGoneMeansSilent()
    {
        FakeService service;
        service.always("xml/attachment/", FakeService::text("ok"));
        service.setHolding(true);
        int notices = 0;
        auto *upload = new HttpFileUpload;
        connect(upload, &FileUpload::completed, this, [&] { ++notices; });
        connect(upload, &FileUpload::failed, this, [&] { ++notices; });
        QVERIFY(upload->start(QUrl::fromLocalFile(makeFile("p.jpg", "jpeg"))));
        QVERIFY(!upload->start(QUrl::fromLocalFile(makeFile("q.jpg", "jpeg"))));
        QVERIFY(service.waitForRequests(1));
        delete upload;
        service.releaseAll();
        QTest::qWait(100);
        QCOMPARE(notices, 0);
        QCOMPARE(service.requestCount(), 1);
    }
};

QTEST_GUILESS_MAIN(FileUploadTest)
#include "tst_fileupload.moc"
