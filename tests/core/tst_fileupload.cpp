/*
 * Uploads generated pictures through HttpFileUpload to a local fake service, then checks both the
 * signals the upload emits and the bytes that arrive. Bad input is turned away at two stages: some
 * files make start() return false with the failure already emitted, others are accepted and fail
 * later from the event loop, with no request sent in either case. Service refusals and deletion in
 * mid-upload are covered too. Test files live in one temporary directory shared by all the tests,
 * so paths built in a _data function still hold when its rows run.
 */
#include <QtTest>
#include <QImage>

#include "FakeService.h"
#include "service/FileUpload.h"

// The photo upload as the service sees it.
class FileUploadTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives back the full path, or an empty string if the file cannot be opened. An existing file
    // of the same name is overwritten, and the content is flushed when the QFile goes out of scope
    // on return.
    QString makeFile(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(content);
        return file.fileName();
    }

    QString picture(const QString &name)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        return makeFile(name, FakeService::encode(image, "jpeg"));
    }

    // A camera's JPEG: stored on its side, with an Exif block saying how to
    // turn it (orientation 6: a quarter turn clockwise).
    static QByteArray cameraJpeg(QSize stored)
    {
        QImage image(stored, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QByteArray jpeg = FakeService::encode(image, "jpeg");
        // The explicit lengths are needed because these literals contain zero bytes, at which
        // QByteArray would otherwise stop reading.
        const QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08", 8) + QByteArray("\x00\x01", 2)
            + QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12) + QByteArray(4, '\0');
        const QByteArray exif = QByteArray("Exif\x00\x00", 6) + tiff;
        // The segment length counts its own two bytes but not the marker. Here exif is 6 + 26 = 32
        // bytes, so length is 34, written high byte first as 0 and 34.
        const int length = int(exif.size()) + 2;
        QByteArray app1 = QByteArray("\xFF\xE1", 2);
        app1.append(char(length >> 8)).append(char(length & 0xFF));
        // The block goes in straight after the two-byte start-of-image marker, and the rest of the
        // JPEG follows unchanged.
        return jpeg.left(2) + app1 + exif + jpeg.mid(2);
    }

    // The picture part of an upload's body, as sent.
    static QByteArray sentPicture(const FakeService::Request &request)
    {
        // The first blank line ends the part's headers. The end is searched from the back, so
        // picture bytes that happen to look like a delimiter do not cut it short. This relies on
        // the body holding the picture as its single part.
        const qsizetype start = request.body.indexOf("\r\n\r\n") + 4;
        const qsizetype end = request.body.lastIndexOf("\r\n--");
        return request.body.mid(start, end - start);
    }

private slots:
    void multipartPostWithTheFile()
    {
        FakeService service;
        service.always("xml/attachment/", FakeService::text("ok"));
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(Qt::red);
        const QString path = makeFile("nasi lemak.jpg", FakeService::encode(photo, "jpeg"));
        HttpFileUpload upload;
        QStringList events;
        connect(&upload, &FileUpload::started, this, [&] { events << "started"; });
        // The number of progress signals varies with the transfer, so a run of them is recorded as
        // one entry to keep the list comparable. events.last() needs a non-empty list, which holds
        // because "started" comes first.
        connect(&upload, &FileUpload::progress, this, [&](qint64 sent, qint64 total) {
            QVERIFY(sent <= total);
            if (events.last() != "progress")
                events << "progress";
        });
        connect(&upload, &FileUpload::completed, this, [&] { events << "completed"; });
        connect(&upload, &FileUpload::failed, this, [&](const QString &why) { events << "failed " + why; });
        QVERIFY(upload.start(QUrl::fromLocalFile(path)));
        QVERIFY(upload.isRunning());
        // The condition is tried once before events are processed, so "started" must already have
        // been emitted inside start().
        QVERIFY(QTest::qWaitFor([&] { return events.last() == "completed" || events.last().startsWith("failed"); }));
        QCOMPARE(events, (QStringList{"started", "progress", "completed"}));
        QVERIFY(!upload.isRunning());

        QCOMPARE(service.requestCount(), 1);
        const FakeService::Request request = service.lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/xml/attachment/"));
        const QByteArray type = request.headers.value("content-type");
        QVERIFY2(type.startsWith("multipart/form-data; boundary="), type);
        // The 9 is the length of "boundary=". The header may quote the value, but the delimiters
        // in the body carry it bare, so the quotes come off before comparing.
        QByteArray boundary = type.mid(type.indexOf("boundary=") + 9);
        if (boundary.startsWith('"') && boundary.endsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        QVERIFY2(request.body.startsWith("--" + boundary + "\r\n"), request.body.left(200));
        QVERIFY(request.body.contains("Content-Disposition: form-data; name=\"Filedata\"; filename=\"nasi lemak.jpg\""));
        QVERIFY(request.body.contains("Content-Type: image/jpeg"));
        // Both sides are under 2048, so the size must come through unchanged.
        QCOMPARE(QImage::fromData(sentPicture(request)).size(), QSize(300, 200));
        QVERIFY(request.body.endsWith("\r\n--" + boundary + "--\r\n"));
    }

    // What leaves is a JPEG at most 2048 px on its long edge, turned upright,
    // with nothing of the file's metadata; the progress counts those bytes.
    void photoIsShrunkBeforeItGoes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("sent");
        // Half-transparent on purpose, since JPEG has no alpha channel. Scaling 3000 to 2048 takes
        // 1000 to 682.67, and the row expects that cut to 682, not rounded up.
        QImage wide(3000, 1000, QImage::Format_ARGB32);
        wide.fill(QColor(200, 100, 50, 128));
        wide.setText(QStringLiteral("Location"), QStringLiteral("3.1390 N, 101.6869 E"));
        QTest::newRow("large PNG with a text") << FakeService::encode(wide, "png") << "wide.png" << QSize(2048, 682);
        // The turn swaps the sides to 3000x4000, then the factor 2048 / 4000 gives 1536x2048. The
        // smaller camera picture below is turned but not enlarged.
        QTest::newRow("camera JPEG on its side") << cameraJpeg(QSize(4000, 3000)) << "IMG_0001.JPG" << QSize(1536, 2048);
        QTest::newRow("small camera JPEG") << cameraJpeg(QSize(400, 300)) << "kecil.jpg" << QSize(300, 400);
        const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00"
                             ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;", 43);
        QTest::newRow("GIF") << gif << "dot.gif" << QSize(1, 1);
    }
    void photoIsShrunkBeforeItGoes()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QSize, sent);
        FakeService service;
        service.always("xml/attachment/", FakeService::xml("<picture><picture_id>1</picture_id></picture>"));
        HttpFileUpload upload;
        qint64 total = 0;
        // Keeps the last total reported, for comparison with the size of the whole multipart body
        // and not just the picture in it.
        connect(&upload, &FileUpload::progress, this, [&](qint64, qint64 t) { total = t; });
        QSignalSpy done(&upload, &FileUpload::completed);
        QVERIFY(upload.start(QUrl::fromLocalFile(makeFile(name, content))));
        QVERIFY(done.wait());
        const FakeService::Request request = service.lastRequest();
        const QByteArray jpeg = sentPicture(request);
        QVERIFY(jpeg.startsWith("\xFF\xD8\xFF"));
        // QImage::fromData does not apply an Exif turn, so this is the size of the pixels as
        // stored: they must really have been rotated.
        QCOMPARE(QImage::fromData(jpeg, "JPEG").size(), sent);
        QVERIFY(!jpeg.contains("Exif"));
        // Part of the coordinates put into the wide PNG's text, which must not travel along into
        // the JPEG.
        QVERIFY(!jpeg.contains("101.6869"));
        // Only the last suffix is replaced, as the content is now JPEG: IMG_0001.JPG is sent as
        // IMG_0001.jpg and dot.gif as dot.jpg.
        QVERIFY(request.body.contains("filename=\"" + QFileInfo(name).completeBaseName().toUtf8() + ".jpg\""));
        QCOMPARE(total, qint64(request.body.size()));
    }

    void fileNameCannotBreakTheHeader()
    {
        FakeService service;
        service.always("xml/attachment/", FakeService::text("ok"));
        HttpFileUpload upload;
        QSignalSpy done(&upload, &FileUpload::completed);
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        QVERIFY(upload.start(QUrl::fromLocalFile(makeFile("a\"b.png", FakeService::encode(photo, "png")))));
        QVERIFY(done.wait());
        // The quote is dropped from the name; left in, it would end the filename value after the
        // "a".
        QVERIFY(service.lastRequest().body.contains("name=\"Filedata\"; filename=\"ab.jpg\""));
    }

    void cannotStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        const QString zero = QStringLiteral("ERROR: zero-byte file");
        QTest::newRow("empty file") << makeFile("empty.jpg", "") << zero;
        QTest::newRow("missing file") << m_dir.filePath("none.jpg") << zero;
        QTest::newRow("a folder") << m_dir.path() << zero;
        QTest::newRow("nothing picked") << QString() << zero;
    }
    void cannotStart()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        FakeService service;
        HttpFileUpload upload;
        // The spies must be in place before start(), because the failure is emitted during that
        // call and counted without running the event loop.
        QSignalSpy started(&upload, &FileUpload::started);
        QSignalSpy failed(&upload, &FileUpload::failed);
        QVERIFY(!upload.start(file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file)));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), reason);
        // The check a screen can make at the pick must give the same words as the failed upload.
        QCOMPARE(FileUpload::unusableReason(file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file)), reason);
        QCOMPARE(started.count(), 0);
        QVERIFY(!upload.isRunning());
        // Runs the event loop briefly, so that a request sent by mistake would have time to arrive
        // and be counted.
        QTest::qWait(50);
        QCOMPARE(service.requestCount(), 0);
    }

    // A file that is not a picture the service takes goes nowhere: the
    // screen is told so at the pick, and the upload finds it out again
    // before anything is sent.
    void notAPictureFailsBeforeSending_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("text named as a picture") << makeFile("notes.jpg", "not a picture\n");
        QTest::newRow("picture header only") << makeFile("fake.png", "\x89PNG\r\n\x1a\nnot really");
        QImage bmp(20, 20, QImage::Format_RGB32);
        bmp.fill(Qt::gray);
        // A well-formed image, so being a real picture is not enough: the format itself must be
        // one of those accepted.
        QTest::newRow("BMP, which the service refuses") << makeFile("old.bmp", FakeService::encode(bmp, "bmp"));
    }
    void notAPictureFailsBeforeSending()
    {
        QFETCH(QString, file);
        const QString reason = QStringLiteral("This file cannot be uploaded: please choose a JPEG, PNG, GIF or WebP photo.");
        // The file with just a picture header is left out of the early check; for that one the
        // test relies on the upload itself to refuse it.
        if (!file.endsWith(QLatin1String("fake.png")))
            QCOMPARE(FileUpload::unusableReason(QUrl::fromLocalFile(file)), reason);
        FakeService service;
        HttpFileUpload upload;
        QSignalSpy failed(&upload, &FileUpload::failed);
        // Unlike in cannotStart, start() accepts the file here and the refusal comes later. It
        // must not be emitted inside start(), since wait() looks for a new signal.
        QVERIFY(upload.start(QUrl::fromLocalFile(file)));
        QVERIFY(failed.wait());
        QCOMPARE(failed.at(0).at(0).toString(), reason);
        QVERIFY(!upload.isRunning());
        QCOMPARE(service.requestCount(), 0);
    }

    void refusedByTheService_data()
    {
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::addColumn<QString>("reason");
        // A bare error status and a broken connection both give the fixed text, while a refusal
        // with a message passes that message on.
        QTest::newRow("500") << FakeService::status(500) << "Upload failed";
        QTest::newRow("closed") << FakeService::closeMidReply() << "Upload failed";
        // Refused in words: the service's own.
        QTest::newRow("too large") << FakeService::refusal(413, "The picture is larger than 8 MiB")
                                   << "The picture is larger than 8 MiB";
    }
    void refusedByTheService()
    {
        QFETCH(FakeService::Answer, answer);
        QFETCH(QString, reason);
        FakeService service;
        service.always("xml/attachment/", answer);
        HttpFileUpload upload;
        QSignalSpy completed(&upload, &FileUpload::completed);
        QSignalSpy failed(&upload, &FileUpload::failed);
        // The picture is a tiny 64x48 one in every row, so the outcome depends on the scripted
        // answer and not on the file.
        QVERIFY(upload.start(QUrl::fromLocalFile(picture("p.jpg"))));
        QVERIFY(failed.wait());
        QCOMPARE(failed.at(0).at(0).toString(), reason);
        QCOMPARE(completed.count(), 0);
        QVERIFY(!upload.isRunning());
    }

    void oneUploadAtATimeAndGoneMeansSilent()
    {
        FakeService service;
        service.always("xml/attachment/", FakeService::text("ok"));
        // Holding back the answer keeps the first upload running for the second start() and for
        // the deletion.
        service.setHolding(true);
        int notices = 0;
        auto *upload = new HttpFileUpload;
        connect(upload, &FileUpload::completed, this, [&] { ++notices; });
        connect(upload, &FileUpload::failed, this, [&] { ++notices; });
        QVERIFY(upload->start(QUrl::fromLocalFile(picture("p.jpg"))));
        // Turned down by the return value alone: a failed signal here would raise notices and
        // break the count at the end.
        QVERIFY(!upload->start(QUrl::fromLocalFile(picture("q.jpg"))));
        // The request must have reached the service before the upload is deleted, or the final
        // count of 1 could not be relied on.
        QVERIFY(service.waitForRequests(1));
        delete upload;
        // The answer is let go only after the deletion, and the wait gives a late reply the chance
        // to cause a notice.
        service.releaseAll();
        QTest::qWait(100);
        QCOMPARE(notices, 0);
        QCOMPARE(service.requestCount(), 1);
    }
};

// Starts without a GUI application, which is enough here because QImage, unlike QPixmap, does not
// need one.
QTEST_GUILESS_MAIN(FileUploadTest)
#include "tst_fileupload.moc"
