/*
 * Drives the glossary screens by calling their handlers and checks the locator's list and page
 * number, the screen stack and the requests sent. The locator holds the state that the screens
 * share, so a test can fill it by a real start-up (startWith) or write it directly (showPage). To
 * look at the moment between request and reply, a test holds replies before it acts, checks, then
 * releases them. Two ways of paging are covered: buttons refill the list on the same screen, while
 * page cells change the screen once the reply has come.
 */
#include <QtTest>

#include "AppHarness.h"
#include "views/glossary/GlossaryDetailView.h"
#include "views/glossary/GlossaryListItemRenderer.h"
#include "views/glossary/GlossaryPaginationItemRenderer.h"
#include "views/glossary/GlossaryView.h"
#include "vo/GlossaryVO.h"

namespace {
// The exact popup text; buttonRequestThatBringsNothing compares against it word for word.
const QByteArray kMessage = "Error sending request, please check your internet connection!";

// Page n holds three entries with ids n*10+1.. so a test can tell pages apart.
int firstIdOf(int page) { return page * 10 + 1; }

// Serves both as the key a reply is scripted under and as the target expected in the request log,
// so the two cannot drift apart.
QByteArray pageKey(int page) { return "fetch_glossaries?page=" + QByteArray::number(page); }

// Scripts one page beyond each end of the range. For 5 pages these are 0 to 6, with first ids 1,
// 11, 21 and so on up to 61. A request for a page out of range then gets a recognisable answer,
// and page 0 is needed by the row that presses last without a page count.
void scriptPages(AppHarness &h, int pages)
{
    for (int page = 0; page <= pages + 1; ++page)
        h.service.replyXml(pageKey(page), Xml::glossaries(3, firstIdOf(page)));
}

// Start-up as the app does it: the first glossary page with its page count.
void startWith(AppHarness &h, int pages)
{
    h.service.replyXml("fetch_recipes", Xml::recipes(1, 1, 1));
    h.service.replyXml("fetch_glossaries", Xml::glossaries(3, firstIdOf(1), pages));
    scriptPages(h, pages);
    h.startUp();
    // Three requests seen by the service do not mean that their replies have been handled, so the
    // wait also looks for the page cells built from the page count. A QVERIFY that fails here
    // leaves only this helper; the calling test runs on.
    QVERIFY(h.waitFor([&] { return h.service.requestCount() == 3
                                   && h.locator()->glossaryPaginationArray()->count() == pages; }));
    h.settle();
    // Start-up's own requests are dropped once things have settled, so a test's counts begin at 0.
    h.service.clearRequests();
}

// The state of a run that has shown `page` (entries of that page in the list).
void showPage(AppHarness &h, int page, int pages)
{
    // Writes the locator without any request. The ids follow the same scheme as the scripted
    // replies: page 3 holds 31, 32 and 33, titled "Term 31" and so on.
    KuveroModelLocator *m = h.locator();
    m->setGlossaryPagination(pages);
    m->setGlossaryPageNumber(page);
    auto *list = new ObservableList;
    for (int i = 0; i < 3; ++i) {
        auto *entry = new GlossaryVO;
        entry->setGlossaryId(firstIdOf(page) + i);
        entry->setGlossaryTitle(QStringLiteral("Term %1").arg(firstIdOf(page) + i));
        list->append(entry);
    }
    m->setGlossaryList(list);
}

// Returns -1 when there is no first entry. Scripted ids start at 1, so -1 equals none of them, and
// a wait can poll this while the list is empty between request and reply.
int firstIdShown(AppHarness &h)
{
    auto *entry = h.locator()->glossaryList()->objectAt<GlossaryVO>(0);
    return entry ? entry->glossaryId() : -1;
}

// Maps a data row's button name to the handler it stands for. The swipes go through swipe_handler
// with a clearly sideways movement: a negative x is a swipe to the left, which pages on. As in any
// helper, QFAIL returns from here and not from the test.
void press(GlossaryView *view, const QString &button)
{
    if (button == u"first") view->first_clickHandler();
    else if (button == u"bck") view->bk_clickHandler();
    else if (button == u"nxt") view->nxt_clickHandler();
    else if (button == u"last") view->last_clickHandler();
    else if (button == u"swipeLeft") view->swipe_handler(-120, 10);
    else if (button == u"swipeRight") view->swipe_handler(120, -10);
    else QFAIL("unknown button");
}
} // namespace

class GlossaryTest : public QObject
{
    Q_OBJECT

private slots:
    void startUpPageShowsWithoutARequest()
    {
        AppHarness h;
        startWith(h, 5);
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        QVERIFY(view);
        QCOMPARE(view->section(), QStringLiteral("glossary"));
        QCOMPARE(h.locator()->glossaryList()->count(), 3);
        QCOMPARE(view->pageIndexlabel(), QStringLiteral("1 / 5"));
        // Leaves time for an unwanted request to reach the service; checked at once, the count
        // would be 0 either way.
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);
    }

    void pagingButtons_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("asked");          // -1: the button does nothing
        QTest::addColumn<bool>("emptiedAtOnce"); // the list is replaced before the reply

        // The first six rows stand at an end of the range, where the press must change nothing and
        // send nothing.
        QTest::newRow("first on page 1") << 1 << 5 << "first" << -1 << false;
        QTest::newRow("previous on page 1") << 1 << 5 << "bck" << -1 << false;
        QTest::newRow("next on the last page") << 5 << 5 << "nxt" << -1 << false;
        QTest::newRow("last on the last page") << 5 << 5 << "last" << -1 << false;
        QTest::newRow("swipe right on page 1") << 1 << 5 << "swipeRight" << -1 << false;
        QTest::newRow("swipe left on the last page") << 5 << 5 << "swipeLeft" << -1 << false;

        // First is the odd one out: the old entries stay on show until page 1 arrives, while the
        // other buttons empty the list when the request leaves.
        QTest::newRow("first keeps the old entries") << 4 << 5 << "first" << 1 << false;
        QTest::newRow("previous") << 3 << 5 << "bck" << 2 << true;
        QTest::newRow("next") << 3 << 5 << "nxt" << 4 << true;
        QTest::newRow("last") << 2 << 5 << "last" << 5 << true;
        QTest::newRow("swipe right pages back") << 3 << 5 << "swipeRight" << 2 << true;
        QTest::newRow("swipe left pages on") << 3 << 5 << "swipeLeft" << 4 << true;
        // Inequality tests only: without a page count the buttons still act.
        QTest::newRow("next without a page count") << 1 << 0 << "nxt" << 2 << true;
        // Last asks for the page equal to the page count. With a count of 0 and page 3 on show the
        // two differ, so page 0 is asked for.
        QTest::newRow("last without a page count") << 3 << 0 << "last" << 0 << true;
    }

    void pagingButtons()
    {
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(QString, button);
        QFETCH(int, asked);
        QFETCH(bool, emptiedAtOnce);

        AppHarness h;
        // Five pages are scripted even for the rows that claim no page count, so their requests
        // still get entries back.
        scriptPages(h, 5);
        // The app is not started up here, so a request that reaches the service comes from the
        // button under test.
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        showPage(h, page, pages);
        // Kept to compare by address: it tells a list left alone from a new one put in its place.
        ObservableList *before = h.locator()->glossaryList();
        // Held before the press; otherwise the reply could arrive before the state in between has
        // been looked at.
        h.service.setHolding(true);

        press(view, button);

        // A press that does nothing must leave the page number, the list object, its entries and
        // the busy sign as they were.
        if (asked < 0) {
            QTest::qWait(50);
            QCOMPARE(h.service.requestCount(), 0);
            QCOMPARE(h.locator()->glossaryPageNumber(), page);
            QCOMPARE(h.locator()->glossaryList(), before);
            QCOMPARE(firstIdShown(h), firstIdOf(page));
            QVERIFY(!view->busyVisible());
            return;
        }

        // The page number moves when the request is sent and not when the reply comes.
        QCOMPARE(h.locator()->glossaryPageNumber(), asked);
        QVERIFY(view->busyVisible());
        if (emptiedAtOnce) {
            QVERIFY(h.locator()->glossaryList() != before);
            QCOMPARE(h.locator()->glossaryList()->count(), 0);
        } else {
            QCOMPARE(h.locator()->glossaryList(), before);
            QCOMPARE(firstIdShown(h), firstIdOf(page));
        }
        QVERIFY(h.service.waitForRequests(1));
        // Comparing the whole log proves both the right page and that nothing else was asked for.
        QCOMPARE(h.service.targets(), QList<QByteArray>{pageKey(asked)});

        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return !view->busyVisible(); }));
        QCOMPARE(h.locator()->glossaryList()->count(), 3);
        // For next from page 3 the first id goes from 31 to 41, so the entries really are those of
        // the page asked for.
        QCOMPARE(firstIdShown(h), firstIdOf(asked));
        // Button paging refills in place: no screen is pushed or popped.
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "GlossaryView"}));
        QCOMPARE(h.top<GlossaryView>(), view);
        QVERIFY(h.popupMessages().isEmpty());
    }

    // Takes one reply through to the record and checks each field. The list starts with three
    // entries from showPage and ends with one, so a reply replaces the list and does not add to
    // it.
    void pageReplyWithOneEntry()
    {
        AppHarness h;
        h.service.replyXml(pageKey(2),
                           "<glossaries><glossary><glossary_id>42</glossary_id><title>Tumis</title>"
                           "<description>Menggoreng bahan dengan sedikit minyak</description>"
                           "<created_on>2011-03-04</created_on><user_name>Mak Su</user_name>"
                           "<picture_url>picture/glossary/42.jpg</picture_url></glossary></glossaries>");
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        showPage(h, 1, 3);
        view->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return !view->busyVisible(); }));
        QCOMPARE(h.locator()->glossaryList()->count(), 1);
        auto *entry = h.locator()->glossaryList()->objectAt<GlossaryVO>(0);
        QVERIFY(entry);
        QCOMPARE(entry->glossaryId(), 42);
        QCOMPARE(entry->glossaryTitle(), QStringLiteral("Tumis"));
        QCOMPARE(entry->glossaryDescription(), QStringLiteral("Menggoreng bahan dengan sedikit minyak"));
        // The record keeps the date as the text it was sent; the entry screen does the formatting,
        // as entryScreen checks.
        QCOMPARE(entry->createdOn(), QStringLiteral("2011-03-04"));
        QCOMPARE(entry->userName(), QStringLiteral("Mak Su"));
        QCOMPARE(entry->pictureUrl(), QStringLiteral("picture/glossary/42.jpg"));
    }

    // Only a failed transfer raises the message. A reply that arrives but holds no glossary, be it
    // bare text or nothing at all, passes without one.
    void buttonRequestThatBringsNothing_data()
    {
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::addColumn<bool>("message");
        QTest::newRow("fault") << FakeService::status(500) << true;
        QTest::newRow("connection lost") << FakeService::closeMidReply() << true;
        QTest::newRow("bare text") << FakeService::text("No glossary found") << false;
        QTest::newRow("empty body") << FakeService::empty() << false;
    }

    void buttonRequestThatBringsNothing()
    {
        QFETCH(FakeService::Answer, answer);
        QFETCH(bool, message);
        AppHarness h;
        h.service.always(pageKey(3), answer);
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        showPage(h, 2, 5);
        view->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return !view->busyVisible(); }));
        // Settles before the popups are read, so that a message shown late is caught in the rows
        // that expect none.
        h.settle();
        QCOMPARE(h.popupMessages(), message ? QStringList{QString::fromLatin1(kMessage)} : QStringList{});
        // The page asked for stays; so does the list emptied when the request left.
        QCOMPARE(h.locator()->glossaryPageNumber(), 3);
        QCOMPARE(h.locator()->glossaryList()->count(), 0);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "GlossaryView"}));
    }

    // Two quick presses of next: the second is ignored until the first page
    // has come, so one page is asked for and shown.
    void secondPressBeforeTheReplyIsIgnored()
    {
        AppHarness h;
        scriptPages(h, 5);
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        showPage(h, 1, 5);
        // With the reply held, the first request is certain to be still open when the later
        // presses come.
        h.service.setHolding(true);
        view->nxt_clickHandler();
        view->nxt_clickHandler();
        // Last is ignored as well, not just a repeated next. If the later presses counted, the
        // page number would go to 3 and then to 5 instead of staying at 2.
        view->last_clickHandler();
        QVERIFY(h.service.waitForRequests(1));
        // waitForRequests is content with one request, so this pause gives a second one time to
        // show up before the held ones are counted.
        QTest::qWait(50);
        QCOMPARE(h.service.heldCount(), 1);
        QCOMPARE(h.locator()->glossaryPageNumber(), 2);
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return firstIdShown(h) == firstIdOf(2); }));
        QCOMPARE(h.locator()->glossaryPageNumber(), 2);
    }

    // A cell for an earlier page goes back with a slide to the right; a cell for the same or a
    // later page pushes a new glossary with a slide to the left. Going back from the only glossary
    // on the stack therefore ends on the home screen.
    void pageCells_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("transition");

        // Paged with the buttons only: the screen beneath the glossary shows.
        QTest::newRow("cell 2 from page 5") << 5 << 2 << QStringList{"NewHomeView"} << int(ViewStack::SlideRight);
        QTest::newRow("cell of the page on show")
            << 3 << 3 << QStringList{"NewHomeView", "GlossaryView", "GlossaryView"} << int(ViewStack::SlideLeft);
        QTest::newRow("a later cell")
            << 1 << 4 << QStringList{"NewHomeView", "GlossaryView", "GlossaryView"} << int(ViewStack::SlideLeft);
    }

    void pageCells()
    {
        QFETCH(int, page);
        QFETCH(int, tapped);
        QFETCH(QStringList, kinds);
        QFETCH(int, transition);

        AppHarness h;
        startWith(h, 5);
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        showPage(h, page, 5);
        // The cell lives in the screen's page strip, as its delegate does.
        auto *cell = new GlossaryPaginationItemRenderer(view);
        // Pages count from 1 and the array from 0: tapping page 2 takes the element at index 1.
        cell->setData(h.locator()->glossaryPaginationArray()->at(tapped - 1));
        QCOMPARE(cell->pagesLabel(), QString::number(tapped));
        QCOMPARE(cell->selected(), tapped == page);
        // Becomes null when the screen is destroyed. The cell is the screen's child and goes with
        // it, so it must not be used after the replies are released.
        QPointer<GlossaryView> guard(view);
        h.service.setHolding(true);

        cell->pagesLabel_clickHandler();

        // The cell still reports the page that was on show at the tap, while the locator already
        // has the new one. That difference tells back from forward: from 5 to 2 is back, from 1 to
        // 4 is forward.
        QCOMPARE(cell->currentPageNumber(), page);
        QCOMPARE(h.locator()->glossaryPageNumber(), tapped);
        QVERIFY(cell->selected());
        QCOMPARE(h.locator()->glossaryList()->count(), 0);
        // Unlike the paging buttons, a cell shows no busy sign while it waits.
        QVERIFY(!view->busyVisible());
        QVERIFY(h.service.waitForRequests(1));
        QCOMPARE(h.service.targets(), QList<QByteArray>{pageKey(tapped)});

        h.service.releaseAll();
        // The screen changes only after the reply, so the stack is polled and not compared
        // straight away.
        QVERIFY(h.waitFor([&] { return h.kinds() == kinds; }));
        QCOMPARE(int(h.stack()->transition()), transition);
        QCOMPARE(firstIdShown(h), firstIdOf(tapped));
        QCOMPARE(h.locator()->glossaryList()->count(), 3);
        // The old screen may outlive the stack change for a moment, so things settle before the
        // guard is read.
        h.settle();
        QVERIFY(!guard); // the tapped screen was covered or popped, and is gone
        // Skipped for the row that ends on the home screen, where no glossary is on top.
        if (auto *shown = h.top<GlossaryView>())
            QCOMPARE(shown->pageIndexlabel(), QStringLiteral("%1 / 5").arg(tapped));
    }

    void pageCellReplyWithoutEntries_data()
    {
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::addColumn<QStringList>("kinds");
        // A cell's fault is silent and leaves the screen where it is.
        QTest::newRow("fault") << FakeService::status(500) << QStringList{"NewHomeView", "GlossaryView"};
        QTest::newRow("empty body") << FakeService::empty() << QStringList{"NewHomeView", "GlossaryView"};
        // A bare text still changes the page, with nothing in the list.
        QTest::newRow("bare text") << FakeService::text("nothing")
                                   << QStringList{"NewHomeView", "GlossaryView", "GlossaryView"};
    }

    void pageCellReplyWithoutEntries()
    {
        QFETCH(FakeService::Answer, answer);
        QFETCH(QStringList, kinds);
        AppHarness h;
        h.service.always(pageKey(4), answer);
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        showPage(h, 2, 5);
        auto *cell = new GlossaryPaginationItemRenderer(view);
        // The page is given directly, since without a start-up there is no page array to take it
        // from.
        cell->setData(4);
        cell->pagesLabel_clickHandler();
        QVERIFY(h.service.waitForRequests(1));
        // A fixed wait, because there is no busy sign to watch and in two of the rows nothing on
        // the stack is meant to change.
        QTest::qWait(100);
        h.settle();
        QCOMPARE(h.kinds(), kinds);
        QVERIFY(h.popupMessages().isEmpty());
        // Even when no entries come, the tapped page number stays and so does the list emptied by
        // the tap.
        QCOMPARE(h.locator()->glossaryPageNumber(), 4);
        QCOMPARE(h.locator()->glossaryList()->count(), 0);
    }

    // A page count of 0 means unknown, and the label then drops the "/ n" part: page 2 shows as
    // "2" and not as "2 / 0".
    void pageIndexLabel_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("text");
        QTest::newRow("first of five") << 1 << 5 << "1 / 5";
        QTest::newRow("last of five") << 5 << 5 << "5 / 5";
        QTest::newRow("no page count") << 2 << 0 << "2";
    }

    void pageIndexLabel()
    {
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(QString, text);
        AppHarness h;
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        // Attached before showPage writes the locator, or the signals would be missed.
        QSignalSpy changed(view, &GlossaryView::pageChanged);
        showPage(h, page, pages);
        QVERIFY(changed.count() > 0 || (page == 1 && pages == 0));
        QCOMPARE(view->pageIndexlabel(), text);
    }

    void leavingOnPage3AndComingBack()
    {
        AppHarness h;
        startWith(h, 5);
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        // Each press waits for its reply, because a press made while busy is ignored and the test
        // would stop at page 2 instead of 3.
        view->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return !view->busyVisible(); }));
        view->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return !view->busyVisible(); }));
        QCOMPARE(firstIdShown(h), firstIdOf(3));
        view->glossaryPageBackButton_clickHandler();
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
        h.settle();
        // Cleared so that the last check counts only what opening the glossary again sends.
        h.service.clearRequests();

        h.top()->glossaryButton_clickHandler();
        auto *again = h.top<GlossaryView>();
        QVERIFY(again);
        // The new screen takes page 3 and its entries from the locator, which outlives the screen
        // that was left.
        QCOMPARE(again->pageIndexlabel(), QStringLiteral("3 / 5"));
        QCOMPARE(again->selectedIndex(), -1);
        QCOMPARE(firstIdShown(h), firstIdOf(3));
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);
    }

    // Tapping a later cell stacks a second glossary on the first. Back must leave both in one step
    // and not uncover the older one.
    void backFromAnyGlossaryReturnsHome()
    {
        AppHarness h;
        startWith(h, 5);
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        auto *cell = new GlossaryPaginationItemRenderer(view);
        cell->setData(2);
        cell->pagesLabel_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        h.top<GlossaryView>()->glossaryPageBackButton_clickHandler();
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
    }

    void openingAnEntryAndComingBack()
    {
        AppHarness h;
        startWith(h, 5);
        auto *view = h.push<GlossaryView>(QStringLiteral("GlossaryView"));
        // Selecting a row is what opens the entry: it stores the index in the locator and pushes
        // the entry screen. Index 1 on page 1 is the entry with id 12.
        view->setSelectedIndex(1);
        QCOMPARE(h.locator()->glossaryListIndex(), 1);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "GlossaryView", "GlossaryDetailView"}));
        auto *detail = h.top<GlossaryDetailView>();
        QVERIFY(detail);
        QCOMPARE(detail->glossaryTitleLabel(), QStringLiteral("Term 12"));
        QCOMPARE(detail->section(), QString());

        detail->glossaryDetailPageBackButton_clickHandler();
        auto *list = h.top<GlossaryView>();
        QVERIFY(list);
        // If the list came back with row 1 still selected, selecting it again would be no change
        // and could not open the entry.
        QCOMPARE(list->selectedIndex(), -1);
        QCOMPARE(list->pageIndexlabel(), QStringLiteral("1 / 5"));
        // The same entry opens again: the new screen has no selection.
        list->setSelectedIndex(1);
        QCOMPARE(h.kinds().last(), QStringLiteral("GlossaryDetailView"));
        QVERIFY(h.service.requestCount() == 0);
    }

    // The list has three entries, so index 2 is the last valid one, 3 is just past the end and -1
    // is what the list screen uses for no selection.
    void entryScreen_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("shown");
        QTest::newRow("inside the list") << 2 << true;
        QTest::newRow("past the end") << 3 << false;
        QTest::newRow("no selection") << -1 << false;
    }

    // No network at all: the entry's texts come from the record.
    void entryScreen()
    {
        QFETCH(int, index);
        QFETCH(bool, shown);
        AppHarness h;
        // A glossary request would break off and could raise a popup, so both checks at the end of
        // the test would notice it.
        h.service.always("fetch_glossaries", FakeService::closeMidReply());
        auto *list = new ObservableList;
        for (int i = 0; i < 3; ++i) {
            auto *entry = new GlossaryVO;
            entry->setGlossaryTitle(QStringLiteral("Term %1").arg(i));
            entry->setGlossaryDescription(QStringLiteral("Means %1").arg(i));
            entry->setUserName(QStringLiteral("chef %1").arg(i));
            entry->setCreatedOn(QStringLiteral("2011-01-0%1T08:00:00Z").arg(i + 1));
            entry->setPictureUrl(QStringLiteral("picture/glossary/%1.jpg").arg(i));
            list->append(entry);
        }
        h.locator()->setGlossaryList(list);
        h.locator()->setGlossaryListIndex(index);
        auto *detail = h.push<GlossaryDetailView>(QStringLiteral("GlossaryDetailView"));
        QVERIFY(detail);
        QVERIFY(!detail->busyVisible());
        QCOMPARE(detail->hasEntry(), shown);
        QCOMPARE(detail->glossaryTitleLabel(), shown ? QStringLiteral("Term 2") : QString());
        QCOMPARE(detail->userName(), shown ? QStringLiteral("chef 2") : QString());
        // The third entry was created on 2011-01-03, and the label puts the day before the month:
        // 03/01/2011.
        QCOMPARE(detail->dateLabel(), shown ? QStringLiteral("03/01/2011") : QString());
        QCOMPARE(detail->descriptionText(), shown ? QStringLiteral("Means 2") : QString());
        // The record holds a relative path and the screen puts the service's base URL in front.
        // Without an entry the address is empty, not the bare base URL.
        QCOMPARE(detail->glossaryDetailImage(),
                 shown ? h.service.baseUrl() + QStringLiteral("picture/glossary/2.jpg") : QString());
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);
        QVERIFY(h.popupMessages().isEmpty());
    }

    // The entry is read again when the screen is made anew.
    void entryScreenMadeAnewAfterTheBottomBar()
    {
        AppHarness h;
        startWith(h, 5);
        h.locator()->setGlossaryListIndex(0);
        auto *detail = h.push<GlossaryDetailView>(QStringLiteral("GlossaryDetailView"));
        detail->categoriesButton_clickHandler();
        QCOMPARE(h.kinds().last(), QStringLiteral("CategoriesView"));
        h.stack()->popView();
        // The pointer is fetched again because the screen that comes back is a new object and the
        // old one must not be used.
        detail = h.top<GlossaryDetailView>();
        QVERIFY(detail);
        // Index 0 was set in the locator before the first push and survives the round trip, so the
        // new screen finds id 11 again.
        QCOMPARE(detail->glossaryTitleLabel(), QStringLiteral("Term 11"));
    }

    // A swipe needs enough sideways travel and little enough vertical: 90 across with 20 down
    // counts, 40 across is too short, and 90 across with 60 down is too slanted. The sign of dx
    // gives the direction.
    void swipeShapes_data()
    {
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<qreal>("dy");
        QTest::addColumn<int>("swipe");
        QTest::newRow("left") << -90.0 << 20.0 << int(GlossaryView::Swipe::Left);
        QTest::newRow("right") << 90.0 << -20.0 << int(GlossaryView::Swipe::Right);
        QTest::newRow("too short") << -40.0 << 0.0 << int(GlossaryView::Swipe::None);
        QTest::newRow("diagonal") << -90.0 << 60.0 << int(GlossaryView::Swipe::None);
        QTest::newRow("vertical scroll") << 5.0 << 300.0 << int(GlossaryView::Swipe::None);
    }

    void swipeShapes()
    {
        QFETCH(qreal, dx);
        QFETCH(qreal, dy);
        QFETCH(int, swipe);
        // classifySwipe is called without a screen, so the rule can be checked without a harness.
        // Both sides are ints because the data column stores the enum that way.
        QCOMPARE(int(GlossaryView::classifySwipe(dx, dy)), swipe);
    }

    void entryRow()
    {
        AppHarness h;
        GlossaryListItemRenderer row;
        // The row is the entry's parent, so the entry is freed with it at the end of the test.
        auto *entry = new GlossaryVO(&row);
        entry->setGlossaryTitle(QStringLiteral("Rebus"));
        entry->setGlossaryDescription(QStringLiteral("Masak dalam air mendidih"));
        entry->setUserName(QStringLiteral("Mak Su"));
        entry->setPictureUrl(QStringLiteral("picture/glossary/7.jpg"));
        // Wrapped as a plain QObject pointer, so the row has to find out for itself that it was
        // given a glossary entry.
        row.setData(QVariant::fromValue<QObject *>(entry));
        QCOMPARE(row.viewStack(), h.stack());
        QVERIFY(row.controlsVisible());
        QCOMPARE(row.imgGlossary(), h.service.baseUrl() + QStringLiteral("picture/glossary/7.jpg"));
        QCOMPARE(row.lbGlossaryName(), QStringLiteral("Rebus"));
        QCOMPARE(row.lbGlossaryDiscrip(), QStringLiteral("Masak dalam air mendidih"));
        QCOMPARE(row.lbGlossaryAuthor(), QStringLiteral("Mak Su"));

        // Empty data must clear the row completely; a row that is used again would otherwise go on
        // showing the previous entry.
        row.setData(QVariant());
        QVERIFY(!row.controlsVisible());
        QVERIFY(row.imgGlossary().isEmpty());
        QVERIFY(row.lbGlossaryName().isEmpty());
        QVERIFY(row.lbGlossaryDiscrip().isEmpty());
        QVERIFY(row.lbGlossaryAuthor().isEmpty());
    }
};

// Generates main with the application object that the screens need and runs the private slots.
// Functions ending in _data are not tests themselves but supply the rows for their namesakes.
QTEST_MAIN(GlossaryTest)
#include "tst_glossary.moc"
