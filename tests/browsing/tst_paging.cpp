/*
 * Checks page moves on the search results and the catalogue, two screens handled through one
 * PagedRecipeView type but backed by separate page numbers and lists in the locator. A move or a
 * cell tap sets the new page number and puts an empty list in place at once, then sends its
 * request; the screen changes only when a usable reply arrives. Search screens pop on the way back
 * and push on the way forward, while the catalogue pushes both ways. Many tests therefore run once
 * for each kind, with recipe ids built from the page number to show which page was loaded.
 */
#include <QtTest>

#include "AppHarness.h"
#include "service/RecordMapping.h"
#include "views/browsing/ListOfRecipesView.h"
#include "views/browsing/PaginationItemRenderer.h"
#include "views/browsing/SearchResultPaginationRenderer.h"
#include "views/browsing/SearchResultView.h"

// Paging the search results and the catalogue: the six moves with their
// bounds, the screen change each way, the page-number cells, and faults.
class PagingTest : public QObject
{
    Q_OBJECT

    // "search": results for "Ayam" above the home screen; "catalogue": the
    // catalogue screen above it. Page `page` of `count` on show.
    static PagedRecipeView *open(AppHarness &h, const QString &kind, int page, int count)
    {
        // The locator is filled before the push, so the screen finds its page number and page
        // count on opening. Opening sends no request by itself, so the first request a test sees
        // comes from its own move. Calling this twice puts two screens on the stack.
        KuveroModelLocator *l = h.locator();
        if (kind == QLatin1String("search")) {
            l->setSearchString(QStringLiteral("Ayam"));
            l->setSearchRecipePagination(count);
            RecordMapping::appendPageNumbers(l->searchRecipePaginationArray(), count);
            l->setSearchRecipePageNumber(page);
            return h.push<SearchResultView>(QStringLiteral("SearchResultView"));
        }
        l->setPagination(count);
        RecordMapping::appendPageNumbers(l->paginationArray(), count);
        l->setPageNumber(page);
        return h.push<ListOfRecipesView>(QStringLiteral("ListOfRecipesView"));
    }

    static QByteArray target(const QString &kind, int page)
    {
        // Serves both to script replies and to check requests, so it must match the real query
        // exactly. "Ayam" has to stay the same as the search text set in open(). For the
        // catalogue, page 3 gives "fetch_recipes?page=3".
        return kind == QLatin1String("search") ? "search_recipe?name=Ayam&page=" + QByteArray::number(page)
                                               : "fetch_recipes?page=" + QByteArray::number(page);
    }

    // Page N answers with recipes whose ids start at N * 100.
    static void scriptPages(AppHarness &h, const QString &kind, int count)
    {
        // Each page carries two recipes, so page 4 holds ids 400 and 401 and cannot be mistaken
        // for another page.
        for (int page = 1; page <= count; ++page)
            h.service.replyXml(target(kind, page), Xml::recipes(2, page * 100));
    }

    static QList<int> ids(ObservableList *list)
    {
        QList<int> out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->objectAt<KuveroesVO>(i)->kuveroId());
        return out;
    }

    static void move(PagedRecipeView *view, const QString &name)
    {
        // A name without a branch of its own falls through to swipe left, so a new move in the
        // data table needs a branch here too.
        if (name == QLatin1String("first"))
            view->first_clickHandler();
        else if (name == QLatin1String("bck"))
            view->bck_clickHandler();
        else if (name == QLatin1String("nxt"))
            view->nxt_clickHandler();
        else if (name == QLatin1String("last"))
            view->last_clickHandler();
        else if (name == QLatin1String("swipe right"))
            view->swipeRight_handler();
        else
            view->swipeLeft_handler();
    }

    static QStringList kinds() { return {QStringLiteral("search"), QStringLiteral("catalogue")}; }

private slots:
    void bounds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("newPage"); // 0: the move does not act
        QTest::addColumn<int>("direction");
        // `direction` is 1 for a move to a higher page and 0 for a move to a lower one. It is not
        // checked when newPage is 0.
        struct Row { int page, count; const char *move; int newPage, direction; };
        // Swipe right behaves as `bck` and swipe left as `nxt`. Each bound is tried from its own
        // end: from page 5 of 5, `bck` gives 4 and `first` gives 1, while `nxt` and `last` do
        // nothing. On page 1 of 1 none of the six moves acts.
        const Row rows[] = {
            {1, 5, "first", 0, 0}, {1, 5, "bck", 0, 0}, {1, 5, "swipe right", 0, 0},
            {1, 5, "nxt", 2, 1},   {1, 5, "last", 5, 1}, {1, 5, "swipe left", 2, 1},
            {5, 5, "nxt", 0, 0},   {5, 5, "last", 0, 0}, {5, 5, "swipe left", 0, 0},
            {5, 5, "first", 1, 0}, {5, 5, "bck", 4, 0},  {5, 5, "swipe right", 4, 0},
            {3, 5, "first", 1, 0}, {3, 5, "last", 5, 1},
            {1, 1, "first", 0, 0}, {1, 1, "bck", 0, 0},  {1, 1, "swipe right", 0, 0},
            {1, 1, "nxt", 0, 0},   {1, 1, "last", 0, 0}, {1, 1, "swipe left", 0, 0},
        };
        // The 20 rows run for each of the two kinds, which makes 40 cases. The kind is part of the
        // row name to keep the names distinct.
        for (const QString &kind : kinds()) {
            for (const Row &row : rows) {
                QTest::addRow("%s %d/%d %s", qPrintable(kind), row.page, row.count, row.move)
                    << kind << row.page << row.count << QString::fromLatin1(row.move) << row.newPage << row.direction;
            }
        }
    }
    void bounds()
    {
        QFETCH(QString, kind);
        QFETCH(int, page);
        QFETCH(int, count);
        QFETCH(QString, move);
        QFETCH(int, newPage);
        QFETCH(int, direction);
        AppHarness h;
        // The reply is held for the whole test, so the checks see the state between the request
        // and the screen change.
        h.service.setHolding(true);
        PagedRecipeView *view = open(h, kind, page, count);
        ObservableList *before = view->recipes();
        // A record is put in first, so that an empty list after the move can be told from a list
        // that was empty all along.
        before->append(new KuveroesVO);
        QSignalSpy emptied(view, &PagedRecipeView::listsChanged);

        // The class name is needed because the fetched `move` string hides the function of the
        // same name.
        PagingTest::move(view, move);
        if (newPage == 0) {
            // A request that should not be sent needs time to reach the service, or the count of 0
            // would pass too early.
            QTest::qWait(50);
            QCOMPARE(h.service.requestCount(), 0);
            QCOMPARE(view->pageNumber(), page);
            QCOMPARE(view->recipes(), before);
            QVERIFY(!view->busyVisible());
            return;
        }
        QCOMPARE(view->pageNumber(), newPage);
        QCOMPARE(view->transitionDirection(), direction);
        QVERIFY(view->busyVisible());
        // The move puts a new empty list in place instead of clearing the old one, and announces
        // it once. Anything still holding the old list keeps its records.
        QVERIFY(view->recipes() != before);
        QCOMPARE(view->recipes()->count(), 0);
        QCOMPARE(emptied.count(), 1);
        QVERIFY(h.service.waitForRequests(1));
        QCOMPARE(h.service.targets(), QList<QByteArray>{target(kind, newPage)});
    }

    // From page 1 of 5: `last` pushes a screen for page 5; `bck` there pops
    // it and `bck` again pops the first results screen too.
    void searchLastThenBackTwice()
    {
        AppHarness h;
        scriptPages(h, QStringLiteral("search"), 5);
        open(h, QStringLiteral("search"), 1, 5)->last_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        // A forward move slides left and a backward move slides right, whether the screen change
        // is a push or a pop.
        QCOMPARE(h.stack()->transition(), ViewStack::SlideLeft);
        QCOMPARE(h.locator()->searchRecipePageNumber(), 5);
        QCOMPARE(ids(h.top<PagedRecipeView>()->recipes()), (QList<int>{500, 501}));

        // From page 5 this asks for page 4 and, when the reply comes, pops the screen on top. The
        // results screen uncovered was opened on page 1 but now shows "4 / 5" with ids 400 and
        // 401, because page number and list are shared state and not kept for each screen.
        h.top<PagedRecipeView>()->bck_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 2; }));
        QCOMPARE(h.stack()->transition(), ViewStack::SlideRight);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "SearchResultView"}));
        QCOMPARE(h.top<PagedRecipeView>()->pageNumber(), 4);
        QCOMPARE(h.top<PagedRecipeView>()->pageIndexlabel(), QStringLiteral("4 / 5"));
        QCOMPARE(ids(h.top<PagedRecipeView>()->recipes()), (QList<int>{400, 401}));

        // Only one results screen is left, so this pop ends on the home screen. The request for
        // page 3 is still sent and the locator still moves to 3.
        h.top<PagedRecipeView>()->bck_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 1; }));
        QCOMPARE(h.locator()->searchRecipePageNumber(), 3);
        QCOMPARE(h.service.targets(), (QList<QByteArray>{target("search", 5), target("search", 4), target("search", 3)}));
    }

    // The catalogue never pops: nxt twice and bck make four catalogue screens.
    void catalogueNextTwiceThenBack()
    {
        AppHarness h;
        scriptPages(h, QStringLiteral("catalogue"), 5);
        // The page number goes 1, 2, 3 and back to 2, while the stack grows from two screens to
        // five. Only the transition tells the backward step from the forward ones.
        open(h, QStringLiteral("catalogue"), 1, 5)->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        h.top<PagedRecipeView>()->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 4; }));
        QCOMPARE(h.stack()->transition(), ViewStack::SlideLeft);
        QCOMPARE(h.locator()->pageNumber(), 3);

        h.top<PagedRecipeView>()->bck_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 5; }));
        QCOMPARE(h.stack()->transition(), ViewStack::SlideRight);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "ListOfRecipesView", "ListOfRecipesView",
                                         "ListOfRecipesView", "ListOfRecipesView"}));
        QCOMPARE(h.locator()->pageNumber(), 2);
        // Page 2 is asked for again on the way back, so its recipes come from a fresh reply and
        // not from the covered screen that showed them before.
        QCOMPARE(ids(h.locator()->listOfKuveresArray()), (QList<int>{200, 201}));
        for (int i = 1; i < 5; ++i)
            QVERIFY(h.stack()->viewAt(i)); // kept alive while covered

        // Back returns home past all of them; the catalogue keeps its page.
        h.top<ListOfRecipesView>()->listOfKuveroPageBackButton_clickHandler();
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
        QCOMPARE(h.locator()->pageNumber(), 2);
        QCOMPARE(h.locator()->listOfKuveresArray()->count(), 2);
        // Three moves made three requests, for pages 2, 3 and 2 again. Going home adds none.
        QCOMPARE(h.service.requestCount(), 3);
    }

    void searchBackFromPage3()
    {
        AppHarness h;
        scriptPages(h, QStringLiteral("search"), 5);
        open(h, QStringLiteral("search"), 1, 5)->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        h.top<PagedRecipeView>()->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 4; }));

        // This button is not a page move: it pops one screen and sends no request. The page number
        // goes back to 1 while the shared list still holds the recipes of page 3.
        h.top<SearchResultView>()->latestKuveroPageBackButton_clickHandler();
        QCOMPARE(h.kinds().size(), 3);
        QCOMPARE(h.locator()->searchRecipePageNumber(), 1);
        QCOMPARE(ids(h.top<PagedRecipeView>()->recipes()), (QList<int>{300, 301}));
        // Leaves time for an unwanted request to arrive before the count is checked. The two
        // requests are those of the two `nxt` moves.
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 2);
    }

    void searchFirstFromPage3()
    {
        AppHarness h;
        scriptPages(h, QStringLiteral("search"), 5);
        // An extra results screen goes underneath, so that the pop uncovers another results screen
        // and not the home screen. `first` pops a single screen although it goes back two pages,
        // from 3 to 1.
        h.push<SearchResultView>(QStringLiteral("SearchResultView"));
        open(h, QStringLiteral("search"), 3, 5)->first_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 2; }));
        QCOMPARE(ids(h.top<PagedRecipeView>()->recipes()), (QList<int>{100, 101}));
        QCOMPARE(h.top<PagedRecipeView>()->pageIndexlabel(), QStringLiteral("1 / 5"));
    }

    // A page-number cell: pop or push by the number against the page that
    // was current at the tap; the catalogue pushes both ways.
    void cells_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<int>("depthChange");
        QTest::addColumn<ViewStack::Transition>("transition");
        QTest::newRow("search 4, cell 2") << "search" << 4 << 2 << -1 << ViewStack::SlideRight;
        QTest::newRow("search 2, cell 4") << "search" << 2 << 4 << 1 << ViewStack::SlideLeft;
        // Tapping the number of the current page counts as a forward step: it loads the page
        // again, pushes a screen and slides left.
        QTest::newRow("search 3, cell 3") << "search" << 3 << 3 << 1 << ViewStack::SlideLeft;
        QTest::newRow("catalogue 4, cell 2") << "catalogue" << 4 << 2 << 1 << ViewStack::SlideRight;
        QTest::newRow("catalogue 2, cell 4") << "catalogue" << 2 << 4 << 1 << ViewStack::SlideLeft;
        QTest::newRow("catalogue 3, cell 3") << "catalogue" << 3 << 3 << 1 << ViewStack::SlideLeft;
    }
    void cells()
    {
        QFETCH(QString, kind);
        QFETCH(int, page);
        QFETCH(int, tapped);
        QFETCH(int, depthChange);
        QFETCH(ViewStack::Transition, transition);
        AppHarness h;
        scriptPages(h, kind, 5);
        // The screen opened first gives a pop somewhere to land. For "search 4, cell 2" the stack
        // goes from three screens to two, leaving this one on top.
        open(h, kind, 1, 5);
        // Held in a QPointer because the pop in the search case may destroy the screen before the
        // last check reads it.
        QPointer<PagedRecipeView> view = open(h, kind, page, 5);
        ObservableList *before = view->recipes();
        const int depth = h.stack()->depth();

        std::unique_ptr<PageNumberCell> cell;
        if (kind == QLatin1String("search"))
            cell = std::make_unique<SearchResultPaginationRenderer>();
        else
            cell = std::make_unique<PaginationItemRenderer>();
        // A cell takes its page number as a plain integer. It finds the current page and the view
        // stack by itself.
        cell->setData(tapped);
        QCOMPARE(cell->pagesLabel(), QString::number(tapped));
        QCOMPARE(cell->isCurrent(), tapped == page);
        QCOMPARE(cell->viewStack(), h.stack());

        cell->pagesLabel_clickHandler();
        // The cell keeps the page that was current at the tap, since the shared number has already
        // moved on. For page 4 and cell 2 it holds 4 while the screen reports 2, and comparing the
        // two later decides the direction and, for a search, pop or push.
        QCOMPARE(cell->currentPageNumber(), page);
        QCOMPARE(view->pageNumber(), tapped);
        // The cell compares its number with the live page number, so it becomes the current one
        // right after the tap, before the reply has come.
        QVERIFY(cell->isCurrent());
        QVERIFY(view->recipes() != before);
        // The list has been emptied, but a cell's request does not show the spinner of the screen
        // it belongs to.
        QVERIFY(!view->busyVisible());
        QVERIFY(h.waitFor([&] { return h.stack()->depth() == depth + depthChange; }));
        QCOMPARE(h.stack()->transition(), transition);
        QCOMPARE(h.service.targets(), QList<QByteArray>{target(kind, tapped)});
        QCOMPARE(ids(h.top<PagedRecipeView>()->recipes()), (QList<int>{tapped * 100, tapped * 100 + 1}));
        if (view) // the cell leaves the screen's own move alone
            QCOMPARE(view->transitionDirection(), 0);
    }

    void cellWithoutANumber()
    {
        AppHarness h;
        SearchResultPaginationRenderer cell;
        // A cell with an invalid variant has no page to ask for, so it hides its label and a tap
        // on it sends nothing.
        cell.setData(QVariant());
        QCOMPARE(cell.pagesLabel(), QString());
        QVERIFY(!cell.pagesLabelVisible());
        cell.pagesLabel_clickHandler();
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);
    }

    // Which creation date each reading takes: the catalogue's cells read
    // created-on, every page move and the search cells created_on.
    void createdOnReading_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("byCell");
        QTest::addColumn<QString>("createdOn");
        QTest::newRow("catalogue cell") << "catalogue" << true << "2010-05-12";
        QTest::newRow("catalogue move") << "catalogue" << false << "2010-05-02";
        QTest::newRow("search cell") << "search" << true << "2010-05-02";
        QTest::newRow("search move") << "search" << false << "2010-05-02";
    }
    void createdOnReading()
    {
        QFETCH(QString, kind);
        QFETCH(bool, byCell);
        QFETCH(QString, createdOn);
        AppHarness h;
        // The scripted recipe carries both dates with different values. For id 2, created-on is
        // 2010-05-12 and created_on is 2010-05-02, so the date on the record tells which field was
        // read.
        h.service.replyXml(target(kind, 2), "<recipes>" + Xml::recipe(2, QStringLiteral("Satu")) + "</recipes>");
        PagedRecipeView *view = open(h, kind, 1, 3);
        PaginationItemRenderer catalogueCell;
        SearchResultPaginationRenderer searchCell;
        // The cast gives both arms of the conditional a common type. Without it the two pointers
        // would belong to sibling classes and the expression would not compile.
        PageNumberCell *cell = kind == QLatin1String("search") ? static_cast<PageNumberCell *>(&searchCell)
                                                               : &catalogueCell;
        cell->setData(2);
        if (byCell)
            cell->pagesLabel_clickHandler();
        else
            view->nxt_clickHandler();
        // Page 2 is a forward step from page 1 for a cell and for a move alike, so each of the
        // four cases ends with one screen pushed.
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        auto *record = h.top<PagedRecipeView>()->recipes()->objectAt<KuveroesVO>(0);
        QVERIFY(record);
        QCOMPARE(record->kuveroName(), QStringLiteral("Satu"));
        QCOMPARE(record->createdOn(), createdOn);
    }

    void moveFault_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void moveFault()
    {
        QFETCH(QString, kind);
        AppHarness h;
        // Cutting the target at the question mark leaves only the request name, so the failure
        // applies to any page, including page 3 asked for at the end.
        h.service.always(target(kind, 2).split('?').first(), FakeService::status(500));
        PagedRecipeView *view = open(h, kind, 1, 5);
        view->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        QCOMPARE(h.popupMessages(),
                 QStringList{QStringLiteral("Error Retrieving Data! Please check your internet connection")});
        QVERIFY(!view->busyVisible());
        QCOMPARE(h.kinds().size(), 2);
        // The page number is not rolled back when a request fails. The screen stays on page 2 with
        // an empty list, and the ended spinner lets the next move through.
        QCOMPARE(view->pageNumber(), 2);
        QCOMPARE(view->recipes()->count(), 0);
        // The next move starts from the page that failed.
        view->nxt_clickHandler();
        QVERIFY(h.service.waitForRequests(2));
        QCOMPARE(h.service.targets().last(), target(kind, 3));
    }

    // The cell's request failing: the user is told, nothing moves.
    void cellFault()
    {
        AppHarness h;
        // The connection breaks off before the reply is complete. The user sees the same message
        // as for an error status.
        h.service.always("fetch_recipes", FakeService::closeMidReply());
        open(h, QStringLiteral("catalogue"), 1, 5);
        PaginationItemRenderer cell;
        cell.setData(4);
        cell.pagesLabel_clickHandler();
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        QCOMPARE(h.popupMessages(),
                 QStringList{QStringLiteral("Error Retrieving Data! Please check your internet connection")});
        QCOMPARE(h.kinds().size(), 2);
        // As with a failed move, the tapped number stays current and the list stays empty, but no
        // screen is pushed.
        QCOMPARE(h.locator()->pageNumber(), 4);
        QCOMPARE(h.locator()->listOfKuveresArray()->count(), 0);
    }

    void oddReplies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("changesScreen");
        // An empty body only ends the spinner. Bare text or a document without recipes still
        // counts as an answer, so the screen changes and the new one shows an empty list. No
        // message appears in any of these cases.
        for (const QString &kind : kinds()) {
            QTest::addRow("%s empty", qPrintable(kind)) << kind << QByteArray() << false;
            QTest::addRow("%s bare text", qPrintable(kind)) << kind << QByteArray("No recipe found") << true;
            QTest::addRow("%s other document", qPrintable(kind)) << kind << QByteArray("<user/>") << true;
        }
    }
    void oddReplies()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(bool, changesScreen);
        AppHarness h;
        h.service.always(target(kind, 2), body.isEmpty() ? FakeService::empty() : FakeService::text(body));
        PagedRecipeView *view = open(h, kind, 1, 5);
        view->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return !view->busyVisible(); }));
        // The spinner may end before the screen change, so the stack is checked only after things
        // have settled.
        AppHarness::settle();
        QCOMPARE(h.kinds().size(), changesScreen ? 3 : 2);
        QCOMPARE(h.top<PagedRecipeView>()->recipes()->count(), 0);
        QVERIFY(h.popupMessages().isEmpty());
    }

    // A second press of next before the first page has come: the move acts
    // once, and the page on show is the one asked for.
    void secondMoveBeforeTheReplyIsIgnored_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : kinds())
            QTest::addRow("%s", qPrintable(kind)) << kind;
    }
    void secondMoveBeforeTheReplyIsIgnored()
    {
        QFETCH(QString, kind);
        AppHarness h;
        scriptPages(h, kind, 5);
        // The held reply keeps the first move unfinished while the other presses come in. If those
        // acted, the page number would run on from 2 to 3 and then to 5.
        h.service.setHolding(true);
        PagedRecipeView *view = open(h, kind, 1, 5);
        view->nxt_clickHandler();
        view->nxt_clickHandler();
        view->last_clickHandler();
        view->swipeLeft_handler();
        QVERIFY(h.waitFor([&] { return h.service.heldCount() == 1; }));
        // One held request could simply mean that a second has not arrived yet, so the count is
        // taken again after a pause.
        QTest::qWait(50);
        QCOMPARE(h.service.heldCount(), 1);
        QCOMPARE(view->pageNumber(), 2);
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        // Gives a second screen change time to show itself before the stack is counted again.
        QTest::qWait(100);
        QCOMPARE(h.kinds().size(), 3);
        QCOMPARE(h.top<PagedRecipeView>()->pageNumber(), 2);
        QCOMPARE(ids(h.top<PagedRecipeView>()->recipes()), (QList<int>{200, 201}));
    }

    // A kept-alive catalogue screen that is covered when its page arrives
    // takes the page but pushes nothing over the screen on top.
    void coveredCatalogueTakesItsPage()
    {
        AppHarness h;
        scriptPages(h, QStringLiteral("catalogue"), 5);
        h.service.setHolding(true);
        PagedRecipeView *view = open(h, QStringLiteral("catalogue"), 1, 5);
        view->nxt_clickHandler();
        QVERIFY(h.waitFor([&] { return h.service.heldCount() == 1; }));
        // Covers the catalogue after its request has reached the service and before the reply is
        // let go, which is the order this case depends on.
        view->glossaryButton_clickHandler();
        h.service.releaseAll();
        // No screen change will come to wait for, so the test watches the shared list fill with
        // the two recipes of page 2. The pause after it would let a wrong push appear.
        QVERIFY(h.waitFor([&] { return h.locator()->listOfKuveresArray()->count() == 2; }));
        QTest::qWait(50);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "ListOfRecipesView", "GlossaryView"}));
        QVERIFY(!view->busyVisible());
    }

    void rowTaps_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("pushed");
        QTest::newRow("search row") << "search" << 1 << "SearchedRecipeDetailView";
        QTest::newRow("search no row") << "search" << -1 << "";
        QTest::newRow("catalogue row") << "catalogue" << 1 << "ListOfKuveroDetailView";
        QTest::newRow("catalogue no row") << "catalogue" << -1 << "";
    }
    void rowTaps()
    {
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(QString, pushed);
        AppHarness h;
        PagedRecipeView *view = open(h, kind, 1, 1);
        // Two records are needed for index 1 to be a real row. Their contents do not matter, since
        // only the screen opened and the stored index are checked.
        view->recipes()->append(new KuveroesVO);
        view->recipes()->append(new KuveroesVO);
        view->list_clickHandler(index);
        if (pushed.isEmpty()) {
            QCOMPARE(h.kinds().size(), 2);
            QCOMPARE(h.popupMessages(), QStringList{QStringLiteral("Please Select a Recipe!")});
        } else {
            QCOMPARE(h.kinds().last(), pushed);
            QVERIFY(h.popupMessages().isEmpty());
        }
        if (kind == QLatin1String("search")) {
            // The two kinds treat a tap without a row differently: the search index stays at 0 and
            // does not take the -1, while the catalogue stores the index as given, -1 included.
            QCOMPARE(h.locator()->searchRecipeArrayIndex(), index < 0 ? 0 : index);
        } else {
            QCOMPARE(h.locator()->indexListOfKuvero(), index);
        }
    }
};

QTEST_MAIN(PagingTest)
#include "tst_paging.moc"
