/*
 * Drives the glossary list and entry screens with mouse clicks and drags while a fake service
 * answers their requests. Tests that need entries first call serve(), which registers the replies,
 * starts the app and waits for the page data; only then is a glossary screen opened. Checks read
 * QML items by object name, the screen stack by kind, and the requests the service recorded.
 * kTerms feeds the replies, and the expected texts are copied from it, so its order and dates are
 * tied to the assertions.
 */
#include <QtTest>

#include <QPainter>

#include "UiHarness.h"
#include "common/MyKuveroUrlConstant.h"
#include "views/glossary/GlossaryDetailView.h"
#include "views/glossary/GlossaryView.h"

namespace {
// The texts go into the XML unescaped, so they must hold no & or <.
struct Term
{
    const char *title;
    const char *description;
    const char *author;
    const char *date;
};

// Order matters: the tests expect Tumis at index 0 and Kukus at index 2 of page 1. The dates come
// in three shapes: a bare date, one with T and Z, and one with a space and an offset. The screens
// must show them day first, so 2011-02-11 14:00:00 +0800 becomes 11/02/2011.
const Term kTerms[] = {
    {"Tumis", "Menggoreng bahan seperti bawang dan cili dengan sedikit minyak sehingga naik bau dan layu.", "Mak Su",
     "2011-01-05"},
    {"Rebus", "Memasak bahan di dalam air yang mendidih sehingga empuk.", "Chef Amir", "2011-01-07T09:30:00Z"},
    {"Kukus", "Memasak dengan wap air panas; kuih dan ikan kekal lembut dan berkhasiat.", "Kak Long",
     "2011-02-11 14:00:00 +0800"},
    {"Perap", "Merendam daging atau ikan dalam bahan perasa sebelum dimasak.", "Mak Su", "2011-02-20"},
    {"Celur", "Memasukkan sayur ke dalam air mendidih seketika, kemudian ke dalam air sejuk.", "Chef Amir",
     "2011-03-01"},
    {"Bakar", "Memasak di atas bara atau di dalam ketuhar dengan haba kering.", "Pak Din", "2011-03-09"},
    {"Kisar", "Menghancurkan bahan menjadi halus dengan pengisar atau lesung batu.", "Kak Long", "2011-03-15"},
    {"Sangai", "Menggoreng tanpa minyak, seperti kelapa parut untuk kerisik.", "Pak Din", "2011-04-02"},
};
// Also the number of rows on every page, so the expected list counts follow when a term is added.
constexpr int kTermCount = int(std::size(kTerms));

// Gives neighbouring ids clearly different colours by stepping the hue by 47 degrees. Id 102 gives
// 4794 % 360 = 114 for the start of the gradient and 154 for its end; the modulo keeps the hue in
// the range fromHsv accepts.
QImage picture(int id)
{
    // A new QImage has undefined pixels; the gradient below covers the whole rectangle, so none of
    // them show.
    QImage image(240, 160, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, 240, 160);
    fill.setColorAt(0, QColor::fromHsv((id * 47) % 360, 120, 230));
    fill.setColorAt(1, QColor::fromHsv((id * 47 + 40) % 360, 200, 150));
    painter.fillRect(image.rect(), fill);
    painter.setPen(Qt::white);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(QPoint(120, 80), 50, 50);
    // Painting must be finished before the image is handed out, since the painter is still alive
    // at the return.
    painter.end();
    return image;
}

// Builds one page of the glossary reply. Each page starts one term later than the page before it,
// so a page change alters the rows although every page has the same eight terms.
QByteArray glossaryPage(int page, int totalPages)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<glossaries>";
    // A negative total leaves the element out. serve() uses that for the numbered pages, so only
    // the first reply tells the app how many pages there are.
    if (totalPages >= 0)
        out += "<total_pages>" + QByteArray::number(totalPages) + "</total_pages>";
    for (int i = 0; i < kTermCount; ++i) {
        // Page 1 starts at Tumis. Page 2 starts at (0 + 2 - 1) % 8 = 1, Rebus, and its last row
        // wraps round to (7 + 2 - 1) % 8 = 0, Tumis.
        const Term &term = kTerms[(i + page - 1) % kTermCount];
        // Page 3, row 2 gets id 302. Ids stay unique across pages as long as a page has at most
        // 100 rows.
        const int id = page * 100 + i;
        // The id fills both %1 places first. The four texts then go in with a single arg() call,
        // which replaces %2 to %5 in one pass, so a percent sign inside a text is not taken for a
        // placeholder.
        out += QStringLiteral("<glossary><glossary_id>%1</glossary_id><title>%2</title><description>%3</description>"
                              "<created_on>%4</created_on><user_name>%5</user_name>"
                              "<picture_url>picture/glossary/%1.png</picture_url></glossary>")
                   .arg(id)
                   .arg(QString::fromUtf8(term.title), QString::fromUtf8(term.description),
                        QString::fromUtf8(term.date), QString::fromUtf8(term.author))
                   .toUtf8();
    }
    return out + "</glossaries>";
}

// Brings the app up with the given number of glossary pages. The replies must be registered before
// startUp(), because the app asks for recipes and glossaries as it starts.
void serve(UiHarness &ui, int pages)
{
    ui.service.replyXml("fetch_recipes", Xml::recipes(1, 1, 1));
    ui.service.replyXml("fetch_glossaries", glossaryPage(1, pages));
    for (int page = 1; page <= pages; ++page) {
        // Paging asks with a page number, page 1 included, so each page needs its own entry beside
        // the plain start-up one.
        ui.service.replyXml("fetch_glossaries?page=" + QByteArray::number(page), glossaryPage(page, -1));
        for (int i = 0; i < kTermCount; ++i) {
            // The path must match the picture_url that glossaryPage() writes for the same id.
            ui.service.always("picture/glossary/" + QByteArray::number(page * 100 + i) + ".png",
                              FakeService::png(picture(page * 100 + i)));
        }
    }
    ui.startUp();
    // The strip's array gets its entries only once the first reply has been read, so its count
    // shows that the data has arrived.
    QVERIFY(ui.waitFor([&] { return ui.locator()->glossaryPaginationArray()->count() == pages; }));
    ui.settle();
}

// Presses, moves in ten steps and releases. The steps in between matter: a jump straight to the
// end would not look like a finger's movement to a gesture handler.
void drag(QWindow *window, QPoint from, QPoint by)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step) {
        // Multiplying before dividing keeps the path exact: for by = (-200, 8) the first step is
        // (-20, 1) after rounding, and the tenth lands on from + by. The 16 ms delay gives each
        // move its own time.
        QTest::mouseMove(window, from + by * step / 10, 16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + by, 16);
}

// The page requests the service saw, pictures left out.
QList<QByteArray> pageRequests(UiHarness &ui)
{
    QList<QByteArray> out;
    for (const QByteArray &target : ui.service.targets()) {
        // Matches both the plain start-up request and the ones with a page number, which is why
        // tests clear the log before they count.
        if (target.startsWith("fetch_glossaries"))
            out.append(target);
    }
    return out;
}

const char *kSizes[] = {"phone", "tablet"};
// Any name other than phone gives the tablet size.
QSize sizeOf(const QString &name) { return name == u"phone" ? QSize(360, 640) : QSize(800, 1280); }
} // namespace

class GlossaryUiTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. The address is global and entryWithoutNetwork()
    // leaves it pointing at a dead port, so it has to be set again here.
    void init() { MyKuveroUrlConstant::setURL(QStringLiteral("http://127.0.0.1:8088/")); }

    void listScreen_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("pages");
        QTest::newRow("phone") << "phone" << 5;
        QTest::newRow("tablet") << "tablet" << 5;
        // More cells than the strip holds: it scrolls to the page on show.
        QTest::newRow("phone, 20 pages") << "phone" << 20;
    }

    void listScreen()
    {
        QFETCH(QString, size);
        QFETCH(int, pages);
        // Keeps the screenshot names apart: the 20-page row becomes phone-20pages, while the
        // 5-page rows keep the bare size.
        const QString name = size + (pages == 5 ? QString() : QStringLiteral("-%1pages").arg(pages));
        const QString pageCount = QString::number(pages);
        UiHarness ui(sizeOf(size));
        serve(ui, pages);
        ui.top()->glossaryButton_clickHandler();
        ui.render(400);
        QVERIFY(ui.find(QStringLiteral("GlossaryView")));
        QCOMPARE(ui.find(QStringLiteral("list"))->property("count").toInt(), kTermCount);
        QCOMPARE(ui.find(QStringLiteral("list1"))->property("count").toInt(), pages);
        QCOMPARE(ui.textOf(QStringLiteral("pageIndexlabel")), QStringLiteral("1 / ") + pageCount);
        // On page 1 there is nothing to go back to, so first is off while nxt is on.
        QCOMPARE(ui.find(QStringLiteral("first"))->isEnabled(), false);
        QCOMPARE(ui.find(QStringLiteral("nxt"))->isEnabled(), true);
        QCOMPARE(ui.find(QStringLiteral("glossaryPage1"))->state(), QStringLiteral("selected"));
        QVERIFY(ui.find(QStringLiteral("glossaryPageBackButton")));
        ui.shot(QStringLiteral("glossary"), QStringLiteral("list-page1-") + name);

        // The buttons refill the list in place; the strip follows the page.
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(ui.find(QStringLiteral("last"))));
        // The refill is asynchronous; the label and the strip are read only after the busy sign
        // has gone.
        QVERIFY(ui.waitFor([&] { return !ui.top()->busyVisible(); }));
        ui.render(400);
        QCOMPARE(pageRequests(ui).last(), "fetch_glossaries?page=" + pageCount.toLatin1());
        // The stack is unchanged: the button does not push a second GlossaryView, unlike a tap on
        // a later page cell.
        QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", "GlossaryView"}));
        QCOMPARE(ui.textOf(QStringLiteral("pageIndexlabel")), pageCount + QStringLiteral(" / ") + pageCount);
        QQuickItem *lastCell = ui.find(QStringLiteral("glossaryPage") + pageCount);
        QVERIFY(lastCell);
        QCOMPARE(lastCell->state(), QStringLiteral("selected"));
        QQuickItem *strip = ui.find(QStringLiteral("list1"));
        // The cell's rectangle is put into the strip's coordinates, so the check is on what is
        // scrolled into view and not on the cell's place in the content. One pixel of slack on
        // either side allows for rounding.
        const QRectF shown = lastCell->mapRectToItem(strip, QRectF(0, 0, lastCell->width(), lastCell->height()));
        QVERIFY(shown.left() >= -1 && shown.right() <= strip->width() + 1);
        QCOMPARE(ui.find(QStringLiteral("last"))->isEnabled(), false);
        ui.shot(QStringLiteral("glossary"), QStringLiteral("list-last-page-") + name);
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    void tappingRowOpensEntry_data()
    {
        QTest::addColumn<QString>("size");
        for (const char *size : kSizes)
            QTest::newRow(size) << QString::fromLatin1(size);
    }

    void tappingRowOpensEntry()
    {
        QFETCH(QString, size);
        UiHarness ui(sizeOf(size));
        serve(ui, 5);
        ui.top()->glossaryButton_clickHandler();
        ui.render();
        // Row 2 of page 1 is kTerms[2], whose title, author and date are expected below.
        QQuickItem *row = ui.itemAt(QStringLiteral("list"), 2);
        QVERIFY(row);
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(row));
        ui.render(400);
        QCOMPARE(ui.kinds().last(), QStringLiteral("GlossaryDetailView"));
        QCOMPARE(ui.locator()->glossaryListIndex(), 2);
        QCOMPARE(ui.textOf(QStringLiteral("glossaryTitleLabel")), QStringLiteral("Kukus"));
        QCOMPARE(ui.textOf(QStringLiteral("userName")), QStringLiteral("Kak Long"));
        QCOMPARE(ui.textOf(QStringLiteral("dateLabel")), QStringLiteral("11/02/2011"));
        QVERIFY(ui.textOf(QStringLiteral("descriptionText")).startsWith(QStringLiteral("Memasak dengan wap")));
        ui.shot(QStringLiteral("glossary"), QStringLiteral("entry-") + size);

        QTest::mouseClick(ui.window(), Qt::LeftButton, {},
                          UiHarness::centreOf(ui.find(QStringLiteral("glossaryDetailPageBackButton"))));
        ui.render();
        QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", "GlossaryView"}));
        QVERIFY(ui.find(QStringLiteral("list")));
        // Coming back must leave the tapped row unselected.
        QCOMPARE(ui.itemAt(QStringLiteral("list"), 2)->state(), QStringLiteral("normal"));
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    void swipesPageTheList()
    {
        UiHarness ui;
        serve(ui, 5);
        ui.top()->glossaryButton_clickHandler();
        ui.render();
        // Drops the start-up request, so the list compared below holds only what the drags cause.
        ui.service.clearRequests();
        const QPoint middle = UiHarness::centreOf(ui.find(QStringLiteral("list")));

        // A vertical drag scrolls; a swipe right on page 1 has no page to show.
        drag(ui.window(), middle + QPoint(0, 100), QPoint(10, -200));
        drag(ui.window(), middle - QPoint(100, 0), QPoint(200, 0));
        ui.render();
        QCOMPARE(pageRequests(ui), QList<QByteArray>{});
        QCOMPARE(ui.locator()->glossaryPageNumber(), 1);

        // Eight pixels of vertical drift must not stop a 200-pixel swipe to the left from turning
        // the page.
        drag(ui.window(), middle + QPoint(100, 0), QPoint(-200, 8));
        QVERIFY(ui.waitFor([&] { return !pageRequests(ui).isEmpty(); }));
        QCOMPARE(pageRequests(ui), QList<QByteArray>{"fetch_glossaries?page=2"});
        QVERIFY(ui.waitFor([&] { return !ui.top()->busyVisible(); }));
        ui.render();
        QCOMPARE(ui.textOf(QStringLiteral("pageIndexlabel")), QStringLiteral("2 / 5"));
        QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", "GlossaryView"}));
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    void tappingPageCell()
    {
        UiHarness ui;
        serve(ui, 5);
        ui.top()->glossaryButton_clickHandler();
        ui.render();
        ui.service.clearRequests();
        QQuickItem *cell = ui.find(QStringLiteral("glossaryPage3"));
        QVERIFY(cell);
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(cell));
        // A later page opens as a new GlossaryView on top: home, page 1, page 3.
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == 3; }));
        ui.render(400);
        QCOMPARE(pageRequests(ui), QList<QByteArray>{"fetch_glossaries?page=3"});
        QCOMPARE(ui.textOf(QStringLiteral("pageIndexlabel")), QStringLiteral("3 / 5"));
        QCOMPARE(ui.find(QStringLiteral("glossaryPage3"))->state(), QStringLiteral("selected"));

        // An earlier cell pops back onto the screen beneath.
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(ui.find(QStringLiteral("glossaryPage2"))));
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == 2; }));
        ui.render(400);
        QCOMPARE(ui.textOf(QStringLiteral("pageIndexlabel")), QStringLiteral("2 / 5"));
        QCOMPARE(ui.find(QStringLiteral("list"))->property("count").toInt(), kTermCount);
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    void entryWithoutNetwork_data() { tappingRowOpensEntry_data(); }

    void entryWithoutNetwork()
    {
        QFETCH(QString, size);
        UiHarness ui(sizeOf(size));
        serve(ui, 5);
        // Sets by hand the index that a tap on the first row would set, as the entry screen is
        // pushed directly here.
        ui.locator()->setGlossaryListIndex(0);
        // Nothing listens there: the picture cannot load.
        MyKuveroUrlConstant::setURL(QStringLiteral("http://127.0.0.1:9/"));
        ui.service.clearRequests();
        ui.push<GlossaryDetailView>(QStringLiteral("GlossaryDetailView"));
        ui.render(600);
        // Title, date and author come from the entries loaded before the address changed, so they
        // show without a connection.
        QCOMPARE(ui.textOf(QStringLiteral("glossaryTitleLabel")), QStringLiteral("Tumis"));
        QCOMPARE(ui.textOf(QStringLiteral("dateLabel")), QStringLiteral("05/01/2011"));
        QCOMPARE(ui.textOf(QStringLiteral("userName")), QStringLiteral("Mak Su"));
        // A picture that fails to load must not raise a message.
        QVERIFY(ui.popupMessages().isEmpty());
        ui.shot(QStringLiteral("glossary"), QStringLiteral("entry-offline-") + size);
    }

    void emptyGlossaryScreen()
    {
        // The start-up request failed: no entries, no strip, the buttons by their tests.
        UiHarness ui;
        ui.service.replyXml("fetch_recipes", Xml::recipes(1, 1, 1));
        ui.service.always("fetch_glossaries", FakeService::status(500));
        ui.startUp();
        // The failed request raises exactly one message, which is closed before the glossary is
        // opened.
        QVERIFY(ui.waitFor([&] { return ui.popupMessages().size() == 1; }));
        ui.closeAllPopups();
        ui.top()->glossaryButton_clickHandler();
        ui.render();
        QCOMPARE(ui.find(QStringLiteral("list"))->property("count").toInt(), 0);
        QVERIFY(!ui.find(QStringLiteral("list1")));
        // With no known total the label is the page number alone, without the slash.
        QCOMPARE(ui.textOf(QStringLiteral("pageIndexlabel")), QStringLiteral("1"));
        QCOMPARE(ui.find(QStringLiteral("nxt"))->isEnabled(), true);
        ui.shot(QStringLiteral("glossary"), QStringLiteral("list-empty-phone"));
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(GlossaryUiTest)
#include "tst_glossary_ui.moc"
