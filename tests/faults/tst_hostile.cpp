/*
 * Runs the whole interface through UiHarness against a scripted local service, then checks both
 * what the screens show and what the service counted. The tests share one order: script the
 * replies, start up, wait for the locator's lists to fill, push screens and read items by text or
 * by name. Replies have to be scripted before startUp, because start-up already sends requests.
 * Network's cache and transfer limits belong to the process and not to a harness, so init clears
 * the cache before each test function and each data row.
 */
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include "UiHarness.h"
#include "common/MyKuveroUrlConstant.h"
#include "TransferLimitsGuard.h"
#include "service/Network.h"
#include "service/RecordMapping.h"
#include "service/ServiceRequest.h"
#include "vo/KuveroesVO.h"

// The app against a hostile service: markup in members' texts, pictures that
// never end, trickle, lie about their size or are not pictures at all, and
// replies with a million records. The app stays up, shows what it can, and
// what it reads stays within its caps.
class HostileTest : public QObject
{
    Q_OBJECT

    enum Status { Null, Ready, Loading, Error }; // Image.status

    // Every visible text item whose text holds `needle`.
    static QList<QQuickItem *> textsWith(UiHarness &ui, const QString &needle)
    {
        // The test for a textFormat property picks out items that could interpret markup and
        // passes over other items that merely have a text property.
        return UiHarness::findAll(ui.window()->contentItem(), [&](QQuickItem *item) {
            return item->metaObject()->indexOfProperty("textFormat") >= 0
                && item->property("text").toString().contains(needle);
        });
    }

    // Encodes a plain dark red picture, 40 x 30 unless told otherwise. The result is a complete
    // file, so callers can serve it whole or cut off its first bytes.
    static QByteArray png(QSize size = QSize(40, 30))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        return FakeService::encode(image);
    }

    // Bitwise CRC-32 in the reflected form that PNG chunks use. Starting from all ones and
    // inverting at the end are both part of the checksum's definition; without either, a decoder
    // would reject the chunk.
    static quint32 crc32(const QByteArray &data)
    {
        quint32 crc = 0xffffffffu;
        for (char c : data) {
            crc ^= quint8(c);
            // One round per bit. When the low bit is 1, 0u - 1u wraps to 0xffffffff and the
            // polynomial is mixed in; when it is 0, the mask is 0 and only the shift remains.
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    // A small file that declares a picture of width x height.
    static QByteArray declaredPng(quint32 width, quint32 height)
    {
        // PNG stores numbers with the high byte first, whatever the machine's own order: 30000 is
        // 0x7530 and becomes 00 00 75 30. The explicit length of 4 keeps the zero bytes.
        auto be = [](quint32 v) {
            const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
            return QByteArray(bytes, 4);
        };
        // A chunk is length, type, data and checksum. The length counts the data alone, while the
        // checksum covers type and data but not the length.
        auto chunk = [&](const QByteArray &type, const QByteArray &data) {
            return be(quint32(data.size())) + type + data + be(crc32(type + data));
        };
        // Header data is 4 + 4 + 5 = 13 bytes: the size, then 8 bits a channel, RGB, and three
        // zero fields. The zeros would end a C string early, hence the explicit 5. With the 8-byte
        // signature, 64 bytes of pixel data and 12 bytes of framing for each of three chunks, the
        // file is 121 bytes, whatever size it declares.
        const QByteArray ihdr = be(width) + be(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray(64, '\0'))
               + chunk("IEND", {});
    }

    // Returns the Image status of the first item with this name, or -1 while no such item exists.
    // As -1 matches no Status value, a wait can poll this before the screen has made its
    // delegates.
    static int pictureStatus(UiHarness &ui, const QString &name)
    {
        const QList<QQuickItem *> items = ui.findAll(name);
        return items.isEmpty() ? -1 : items.first()->property("status").toInt();
    }

private slots:
    void init()
    {
        // Test mode goes first, so that paths asked of QStandardPaths from here on are test
        // locations and not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        Network::clearCache(); // no picture from an earlier run
    }

    // Markup in every text a member writes is drawn as it was typed: no tag
    // takes effect and no address in it is fetched.
    void markupIsShownAsTyped()
    {
        // A second service that answers for nothing the app needs. The markup's image addresses
        // point here and the app's base URL points at ui.service, so a request counted here means
        // that a tag was acted on.
        FakeService tracker;
        UiHarness ui(QSize(320, 480));
        MyKuveroUrlConstant::setURL(ui.service.baseUrl());
        const QString pixel = tracker.baseUrl() + QStringLiteral("x.png");
        const QString name = QStringLiteral("Nasi <b>Lemak</b> <img src=\"%1\">").arg(pixel);
        const QString author = QStringLiteral("Mak <font color=\"red\">Cik</font> <img src=\"%1\">").arg(pixel);
        const QByteArray recipe = Xml::recipe(1, name, author);
        ui.service.replyXml("fetch_recipes", "<recipes>" + recipe + "</recipes>");
        ui.service.replyXml("user_recipes", "<recipes>" + recipe + "</recipes>");
        // Escaping turns the typed "&lt;i&gt;" into "&amp;lt;i&amp;gt;" for the XML. The parser
        // undoes one level, so the screen must show "&lt;i&gt;" again and not "<i>".
        const QByteArray hostileLine = QStringLiteral("2 <b>cawan</b> &lt;i&gt; <img src=\"%1\">").arg(pixel).toHtmlEscaped().toUtf8();
        ui.service.replyXml("fetch_details", "<recipe><ingredients><ingredient><name>" + hostileLine
                                                 + "</name><ingredient_id>1</ingredient_id></ingredient></ingredients>"
                                                   "<instructions><instruction><name>" + hostileLine
                                                 + "</name><instruction_id>2</instruction_id></instruction></instructions></recipe>");
        const QByteArray term = name.toHtmlEscaped().toUtf8();
        ui.service.replyXml("fetch_glossaries",
                            "<glossaries><total_pages>1</total_pages><glossary><glossary_id>1</glossary_id><title>" + term
                                + "</title><description>" + term + "</description><created_on>" + term
                                + "</created_on><user_name>" + author.toHtmlEscaped().toUtf8()
                                + "</user_name><picture_url>picture/glossary/1.png</picture_url></glossary></glossaries>");
        ui.service.fallback(FakeService::picture(png()));
        ui.startUp();
        // The glossary screens need this record, so the visits wait until start-up has delivered
        // it.
        QVERIFY(AppHarness::waitFor([&] { return ui.locator()->glossaryList()->count() == 1; }));

        // Each screen and the number of member texts with markup it shows.
        struct Visit
        {
            const char *kind;
            int texts;
        };
        // The counts are minimums: the wait below accepts more texts but fails when a screen
        // leaves out one that should show the markup.
        for (const Visit &visit : {Visit{"LatestKuveroView", 3}, Visit{"LatestRecipeDetailView", 5},
                                   Visit{"RecipesByUserView", 4}, Visit{"GlossaryView", 3},
                                   Visit{"GlossaryDetailView", 4}}) {
            // Each visit starts from the first screen, and the indexes and the author are set
            // before the push, so that the new screen finds its record selected.
            ui.stack()->popToFirstView();
            ui.locator()->setLatestKuvereArrayIndex(0);
            ui.locator()->setGlossaryListIndex(0);
            ui.locator()->setRecipeAuthor(author);
            ui.stack()->pushView(QLatin1String(visit.kind));
            QVERIFY(AppHarness::waitFor([&] { return textsWith(ui, QStringLiteral("<img src=")).size() >= visit.texts; }));
            // Screens in mid-transition would spoil the pictures taken below.
            QVERIFY(AppHarness::waitFor([&] { return !ui.stack()->transitionRunning(); }));
            // Searches for any "<", which is wider than the "<img src=" waited for above, so texts
            // with only part of the markup are checked too. A QML Text left at its default
            // AutoText would guess the format from the content and could render the tags.
            for (QQuickItem *text : textsWith(ui, QStringLiteral("<"))) {
                QVERIFY2(text->property("textFormat").toInt() == 0, // PlainText
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(visit.kind), text->property("text").toString())));
            }
            for (const QSize size : {QSize(320, 480), QSize(1280, 800)}) {
                ui.resize(size);
                ui.shot(QStringLiteral("hostile"), QStringLiteral("markup-%1-%2x%3")
                                                       .arg(QLatin1String(visit.kind))
                                                       .arg(size.width())
                                                       .arg(size.height()));
            }
            // Back to the small window, so the next screen is counted under the same layout as the
            // first.
            ui.resize(QSize(320, 480));
        }
        // A line shows exactly what the member typed, an entity included.
        ui.stack()->popToFirstView();
        ui.locator()->setLatestKuvereArrayIndex(0);
        ui.stack()->pushView(QStringLiteral("LatestRecipeDetailView"));
        QVERIFY(AppHarness::waitFor([&] { return !textsWith(ui, QStringLiteral("2 <b>cawan</b> &lt;i&gt; <img")).isEmpty(); }));
        // Draws for a while before the tracker is read, so that a fetch started late by a text
        // item would still be counted.
        ui.render(300);
        QCOMPARE(tracker.requestCount(), 0);
    }

    // Each row pairs what the service answers with the Image status it must end in. The first row
    // is the control: it shows that the set-up can display a picture at all, so an Error in the
    // other rows means something.
    void hostilePicture_data()
    {
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("ordinary PNG") << FakeService::picture(png()) << int(Ready);
        // The first 16 bytes are the signature, the header chunk's length and its type. The body
        // thus opens like a genuine PNG but breaks off before the width.
        QTest::newRow("endless body") << FakeService::endless(png().left(16)) << int(Error);
        FakeService::Answer declared = FakeService::endless(png().left(16));
        // 104857600 bytes are announced up front while the body still has no end, so this row
        // exercises the declared length as well as the bytes that arrive.
        declared.declaredLength = 100 * 1024 * 1024;
        QTest::newRow("declares 100 MB") << declared << int(Error);
        QTest::newRow("one byte at a time") << FakeService::trickle(png(), 100) << int(Error);
        QTest::newRow("SVG that draws a local file")
            << FakeService::picture("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" "
                                    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" height=\"30\">"
                                    "<image xlink:href=\"file:///etc/hostname\" width=\"40\" height=\"30\"/></svg>",
                                    "image/png")
            << int(Error);
        // The file is tiny but its pixels would take 30000 x 30000 x 4 bytes, about 3.6 GB, once
        // decoded at 32 bits each.
        QTest::newRow("PNG of 30000 x 30000") << FakeService::picture(declaredPng(30000, 30000)) << int(Error);
        QTest::newRow("not a picture") << FakeService::picture("<html>hello</html>", "image/jpeg") << int(Error);
    }

    // Every picture either shows or fails to the plain fallback; the bytes
    // read stay under the picture cap and the transfer is closed.
    void hostilePicture()
    {
        QFETCH(FakeService::Answer, answer);
        QFETCH(int, status);
        const TransferLimitsGuard limits;
        // Set before startUp, so that it is in force when the picture is asked for. It is also
        // well below the 15000 allowed for the status wait further down, which leaves the slow row
        // time to fail.
        Network::setTransferDeadlineMs(2000); // the trickle would take minutes
        UiHarness ui;
        ui.service.replyXml("fetch_recipes", Xml::recipes(1));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(0));
        ui.service.always("picture/image/1/thumb/p1.jpg", answer);
        ui.startUp();
        QVERIFY(AppHarness::waitFor([&] { return ui.locator()->latestKuveresArray()->count() == 1; }));
        ui.stack()->pushView(QStringLiteral("LatestKuveroView"));
        // Waits for either final state, not for the expected one, so that a wrong result fails at
        // once in the comparison below and not by running out of time.
        QVERIFY(AppHarness::waitFor([&] {
            const int now = pictureStatus(ui, QStringLiteral("imgKuvero"));
            return now == Ready || now == Error;
        }, 15000));
        QCOMPARE(pictureStatus(ui, QStringLiteral("imgKuvero")), status);
        QVERIFY(AppHarness::waitFor([&] { return ui.service.openStreams() == 0; }, 10000));
        // The count is taken at the service's end, where bytes may have been sent that the app
        // never read, so 4 MiB is allowed on top of the cap.
        QVERIFY2(ui.service.bytesStreamed() < Network::kMaxPictureBytes + 4 * 1024 * 1024,
                 qPrintable(QString::number(ui.service.bytesStreamed())));
        // A failed picture is not asked for again: one request, whatever the answer was.
        QCOMPARE(ui.service.targets("picture/image/1/thumb/p1.jpg").size(), 1);
        // Still up and answering taps.
        ui.stack()->pushView(QStringLiteral("LatestRecipeDetailView"));
        QCOMPARE(ui.kinds().last(), QStringLiteral("LatestRecipeDetailView"));
        ui.shot(QStringLiteral("hostile"), QStringLiteral("picture-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    }

    // A reply of a million records yields the first kMaxRecords; a recipe
    // of a hundred thousand lines shows the first kMaxLines.
    void recordsPerReplyAreCapped()
    {
        UiHarness ui;
        // At 9 bytes a record this body is about 9 MB. The elements are empty, so it is the number
        // of records that is put to the test and not their content. The same reply fills both
        // recipe lists checked below.
        ui.service.replyXml("fetch_recipes", "<recipes>" + QByteArray("<recipe/>").repeated(1000000) + "</recipes>");
        ui.service.replyXml("fetch_glossaries",
                            "<glossaries>" + QByteArray("<glossary/>").repeated(100000) + "</glossaries>");
        ui.service.replyXml("fetch_details", "<recipe><ingredients>"
                                                 + QByteArray("<ingredient><name>garam</name></ingredient>").repeated(100000)
                                                 + "</ingredients></recipe>");
        ui.startUp();
        // The three lists come from separate replies, so the wait needs something in each of them
        // before the counts are compared.
        QVERIFY(AppHarness::waitFor([&] {
            return ui.locator()->latestKuveresArray()->count() > 0 && ui.locator()->listOfKuveresArray()->count() > 0
                   && ui.locator()->glossaryList()->count() > 0;
        }, 30000));
        // Equality checks both sides: the reply is cut at the cap, and the records before the cut
        // are kept, not thrown away with the rest.
        QCOMPARE(ui.locator()->latestKuveresArray()->count(), RecordMapping::kMaxRecords);
        QCOMPARE(ui.locator()->listOfKuveresArray()->count(), RecordMapping::kMaxRecords);
        QCOMPARE(ui.locator()->glossaryList()->count(), RecordMapping::kMaxRecords);
        ui.stack()->pushView(QStringLiteral("LatestRecipeDetailView"));
        QVERIFY(AppHarness::waitFor([&] { return textsWith(ui, QStringLiteral("garam")).size() > 0; }, 15000));
        QCOMPARE(ui.locator()->latestKuveresArray()->objectAt<KuveroesVO>(0)->recepiIngredientsArray()->count(),
                 RecordMapping::kMaxLines);
        ui.stack()->popToFirstView();
        ui.stack()->pushView(QStringLiteral("LatestKuveroView"));
        QVERIFY(AppHarness::waitFor([&] { return !ui.stack()->transitionRunning(); }));
        QCOMPARE(ui.kinds().last(), QStringLiteral("LatestKuveroView"));
    }

    // Opening a page of pictures sends one request a picture; coming back,
    // opening a recipe (a larger copy of the row's picture) and the page
    // again sends none.
    void eachPictureCrossesTheNetworkOnce()
    {
        UiHarness ui;
        ui.service.replyXml("fetch_recipes", Xml::recipes(9));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(0));
        ui.service.replyXml("fetch_details", "<recipe/>");
        ui.service.fallback(FakeService::picture(png()));
        ui.startUp();
        QVERIFY(AppHarness::waitFor([&] { return ui.locator()->latestKuveresArray()->count() == 9; }));
        // Counts requests and not distinct addresses, so the same picture fetched twice adds 2.
        auto pictureRequests = [&] {
            int count = 0;
            for (const QByteArray &target : ui.service.targets())
                count += target.startsWith("picture/") ? 1 : 0;
            return count;
        };
        for (int visit = 0; visit < 5; ++visit) {
            ui.stack()->popToFirstView();
            ui.stack()->pushView(QStringLiteral("LatestKuveroView"));
            QVERIFY(AppHarness::waitFor([&] {
                const QList<QQuickItem *> pictures = ui.findAll(QStringLiteral("imgKuvero"));
                // all_of is true for an empty list, so without the isEmpty test the wait would end
                // before any row exists.
                return !pictures.isEmpty() && std::all_of(pictures.begin(), pictures.end(), [](QQuickItem *p) {
                    return p->property("status").toInt() == Ready;
                });
            }, 10000));
            ui.locator()->setLatestKuvereArrayIndex(0);
            ui.stack()->pushView(QStringLiteral("LatestRecipeDetailView"));
            QVERIFY(AppHarness::waitFor([&] { return pictureStatus(ui, QStringLiteral("kuveroDetailImage")) == Ready; }));
        }
        // Nine distinct addresses together with nine requests in total mean that each picture was
        // fetched exactly once. Either number alone would miss a picture skipped while another was
        // fetched twice.
        QSet<QByteArray> distinct;
        for (const QByteArray &target : ui.service.targets())
            if (target.startsWith("picture/"))
                distinct.insert(target);
        QCOMPARE(distinct.size(), 9);
        // Whatever QML fetches by itself goes through the same layer.
        QVERIFY(dynamic_cast<GuardedNetworkManager *>(qmlEngine(ui.window())->networkAccessManager()));
        QCOMPARE(pictureRequests(), 9);
    }
};

// The .moc include after this line supplies the meta-object code for a Q_OBJECT class declared in
// a .cpp file; without it the test does not link.
QTEST_MAIN(HostileTest)
#include "tst_hostile.moc"
