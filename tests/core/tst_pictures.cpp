#include <QAbstractNetworkCache>
#include <QImage>
#include <QStandardPaths>
#include <QtTest>

#include "FakeService.h"
#include "common/MyKuveroUrlConstant.h"
#include "service/Network.h"
#include "service/Pictures.h"
#include "service/ServiceRequest.h"

// How a picture's bytes are judged and decoded, and how the loader and the
// disk cache keep each picture to one transfer.
class PicturesTest : public QObject
{
    Q_OBJECT

    static QByteArray encoded(const char *format, QSize size = QSize(400, 300))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return FakeService::encode(image, format);
    }

    // Waits for one fetch; returns its error ("" on success).
    static QString fetch(const QUrl &url, QByteArray *bytes = nullptr)
    {
        bool done = false;
        QString error;
        Pictures::loader()->fetch(url, [&](const QByteArray &b, const QString &e) {
            done = true;
            error = e;
            if (bytes)
                *bytes = b;
        });
        if (!QTest::qWaitFor([&] { return done; }))
            return QStringLiteral("no answer");
        return error;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        Network::clearCache();
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("shown");
        QTest::newRow("PNG") << encoded("PNG") << true;
        QTest::newRow("JPEG") << encoded("JPEG") << true;
        // Qt writes no GIF: a 1 x 1 one by hand.
        QTest::newRow("GIF") << QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00"
                                           "\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02" "D\x01\x00;",
                                           43)
                             << true;
        QTest::newRow("WebP") << encoded("WEBP") << true;
        QTest::newRow("BMP") << encoded("BMP") << false;
        QTest::newRow("SVG") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                                           "<rect width=\"10\" height=\"10\"/></svg>")
                             << false;
        QTest::newRow("SVG after a PNG name") << QByteArray("<?xml version=\"1.0\"?><svg/>") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("PNG signature only") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false;
        QTest::newRow("truncated JPEG") << encoded("JPEG").left(20) << false;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        QString error;
        const QImage image = Pictures::decode(bytes, QSize(), &error);
        QCOMPARE(!image.isNull(), shown);
        QCOMPARE(error.isEmpty(), shown);
    }

    // Too many pixels fails before any pixel is decoded.
    void decodedSizeIsBounded_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shown");
        QTest::newRow("8192 wide") << QSize(Pictures::kMaxSide, 4) << true;
        QTest::newRow("8193 wide") << QSize(Pictures::kMaxSide + 1, 4) << false;
        QTest::newRow("8000 x 3000") << QSize(8000, 3000) << true;
        QTest::newRow("8000 x 3001") << QSize(8000, 3001) << false;
    }
    void decodedSizeIsBounded()
    {
        QFETCH(QSize, size);
        QFETCH(bool, shown);
        QCOMPARE(!Pictures::decode(encoded("PNG", size), QSize(64, 64)).isNull(), shown);
    }

    // A picture decodes at the size asked for, covering it, not at its own.
    void decodesAtTheRequestedSize()
    {
        const QImage image = Pictures::decode(encoded("JPEG", QSize(400, 300)), QSize(100, 100));
        QCOMPARE(image.size(), QSize(133, 100));
        QCOMPARE(Pictures::decode(encoded("PNG", QSize(40, 30)), QSize(100, 100)).size(), QSize(40, 30));
    }

    // Requests for one address while it travels join it; once here, the
    // picture comes from memory, and after that from the disk cache while
    // the service's max-age holds. A picture the service marks no-cache is
    // asked for again.
    void eachPictureIsFetchedOnce()
    {
        FakeService service;
        service.always("fresh.png", FakeService::picture(encoded("PNG")));
        FakeService::Answer revalidate = FakeService::picture(encoded("PNG"));
        revalidate.headers = {{"Cache-Control", "no-cache"}};
        service.always("no-cache.png", revalidate);
        const QUrl fresh(service.baseUrl() + QStringLiteral("fresh.png"));

        int done = 0;
        for (int i = 0; i < 3; ++i)
            Pictures::loader()->fetch(fresh, [&](const QByteArray &, const QString &error) { done += error.isEmpty(); });
        QVERIFY(QTest::qWaitFor([&] { return done == 3; }));
        QCOMPARE(service.targets("fresh.png").size(), 1);

        QCOMPARE(fetch(fresh), QString());
        Pictures::loader()->clearMemory(); // as after a restart
        QByteArray bytes;
        QCOMPARE(fetch(fresh, &bytes), QString());
        QCOMPARE(bytes, encoded("PNG"));
        QCOMPARE(service.targets("fresh.png").size(), 1);

        const QUrl noCache(service.baseUrl() + QStringLiteral("no-cache.png"));
        QCOMPARE(fetch(noCache), QString());
        Pictures::loader()->clearMemory();
        QCOMPARE(fetch(noCache), QString());
        QCOMPARE(service.targets("no-cache.png").size(), 2);
    }

    // However many pictures wait on a slow service, a service call still
    // finds a connection.
    void slowPicturesLeaveRoomForCalls()
    {
        FakeService service;
        service.fallback(FakeService::picture(encoded("PNG")));
        service.replyXml("fetch_recipes", "<recipes/>");
        service.setHolding(true);
        int done = 0;
        for (int i = 0; i < 12; ++i)
            Pictures::loader()->fetch(QUrl(service.baseUrl() + QStringLiteral("slow/%1.png").arg(i)),
                                      [&](const QByteArray &, const QString &) { ++done; });
        ServiceRequest request;
        request.send(QStringLiteral("fetch_recipes"));
        QVERIFY(service.waitForRequests(Pictures::kMaxTransfers + 1));
        QTest::qWait(100);
        QCOMPARE(service.targets("fetch_recipes").size(), 1);
        QCOMPARE(service.requestCount(), Pictures::kMaxTransfers + 1);
        service.setHolding(false);
        service.releaseAll(); // the queued ones follow as the first ones end
        QTRY_COMPARE_WITH_TIMEOUT(done, 12, 5000);
    }

    // Only the service's own pictures are fetched.
    void otherOriginsAreNotFetched_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("another port") << "http://127.0.0.1:1/x.png";
        QTest::newRow("a local file") << "file:///etc/hostname";
        QTest::newRow("qrc") << "qrc:/qt/qml/MyKuvero/assets/logo.svg";
        QTest::newRow("no address") << "";
    }
    void otherOriginsAreNotFetched()
    {
        QFETCH(QString, address);
        FakeService service;
        QVERIFY(!fetch(QUrl(address)).isEmpty());
        QCOMPARE(service.requestCount(), 0);
    }

    // The cache is bounded, lives in the platform's cache folder, and never
    // holds a service call.
    void theCacheHoldsPicturesOnly()
    {
        QAbstractNetworkCache *cache = Network::manager()->cache();
        QVERIFY(cache);
        QVERIFY(Network::cacheDirectory().startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
        FakeService service;
        FakeService::Answer cacheable = FakeService::xml("<recipes/>");
        cacheable.headers = {{"Cache-Control", "max-age=86400"}};
        service.always("fetch_recipes", cacheable);
        ServiceRequest request;
        QSignalSpy results(&request, &ServiceRequest::result);
        request.send(QStringLiteral("fetch_recipes"));
        QVERIFY(results.wait());
        QVERIFY(!cache->metaData(QUrl(service.baseUrl() + QStringLiteral("fetch_recipes"))).isValid());
        request.send(QStringLiteral("fetch_recipes"));
        QVERIFY(results.wait());
        QCOMPARE(service.requestCount(), 2);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
