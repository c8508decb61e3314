/*
 * Tests what the app does at start-up: it sends three requests together, two for recipes and one
 * for the glossary, and their answers fill three lists and the page numbers in the locator. The
 * fake service holds, releases or spoils the answers, so the tests control which arrives first and
 * what it contains. Most tests need no window and use AppHarness; those about an open screen or
 * the first frame use UiHarness. Where a reply should change nothing, there is no event to wait
 * for, so the test pauses briefly and then looks.
 */
#include <QQuickItem>
#include <QTcpServer>
#include <QtTest>

#include "AppHarness.h"
#include "UiHarness.h"
#include "common/MyKuveroUrlConstant.h"
#include "views/browsing/PagedRecipeView.h"
#include "vo/GlossaryVO.h"
#include "vo/KuveroesVO.h"

namespace {
const QString kDataFault = QStringLiteral("Error Retrieving Data! Please check your internet connection");
const QString kGlossaryFault = QStringLiteral("Error sending request, please check your internet connection!");

// Every item under `root` that shows `list` as its model, with its row count.
QList<int> shownCounts(QQuickItem *root, QObject *list)
{
    QList<int> out;
    // A null root gives an empty list, which also ends the recursion.
    if (!root)
        return out;
    // An item without a model property gives an invalid QVariant. The comparison is by pointer, so
    // another list with equal contents does not count.
    const QVariant model = root->property("model");
    if (model.isValid() && model.value<QObject *>() == list)
        out.append(root->property("count").toInt());
    // Follows the visual tree, not QObject ownership, so items nested at any depth inside the
    // screen are reached.
    for (QQuickItem *child : root->childItems())
        out += shownCounts(child, list);
    return out;
}
} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void threeConcurrentRequestsFillTheirLists()
    {
        AppHarness h;
        // The arguments are the number of recipes, the first id and the total of pages: three
        // recipes from id 1, and 5 pages, which become the page numbers 1 to 5 below.
        h.service.replyXml("fetch_recipes", Xml::recipes(3, 1, 5));
        h.service.replyXml("fetch_glossaries", Xml::glossaries(2, 1, 4));
        h.service.setHolding(true);
        h.startUp();
        // All three are in flight before any answer.
        QVERIFY(h.service.waitForRequests(3));
        // If one request waited for the answer to another, the held count would stop short of 3
        // here, since nothing is answered before releaseAll.
        QTRY_COMPARE(h.service.heldCount(), 3);
        // The recipe request goes out twice in the same form, and each of the two recipe lists
        // gets filled.
        QCOMPARE(h.service.targets(), (QList<QByteArray>{"fetch_recipes", "fetch_recipes", "fetch_glossaries"}));
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] {
            return h.locator()->glossaryList()->count() == 2 && h.locator()->listOfKuveresArray()->count() == 3
                   && h.locator()->latestKuveresArray()->count() == 3;
        }));
        QCOMPARE(h.locator()->pagination(), 5);
        QCOMPARE(h.locator()->paginationArray()->items(), (QList<QVariant>{1, 2, 3, 4, 5}));
        QCOMPARE(h.locator()->glossaryPagination(), 4);
        QCOMPARE(h.locator()->glossaryPaginationArray()->items(), (QList<QVariant>{1, 2, 3, 4}));
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
        QVERIFY(h.popupMessages().isEmpty());

        // Nothing goes out twice in one run.
        h.startUp();
        // A repeated request would reach the service only through the event loop, so it gets time
        // to arrive before the count.
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 3);
    }

    // A reply with a single recipe must be read just like one with several. A reader that takes a
    // lone element for something other than a list of one would fail the first row.
    void oneRecipeReadsLikeEachOfSeveral_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("several") << 3;
    }
    void oneRecipeReadsLikeEachOfSeveral()
    {
        QFETCH(int, count);
        AppHarness h;
        h.service.replyXml("fetch_recipes", Xml::recipes(count, 7, 2));
        h.service.replyXml("fetch_glossaries", Xml::glossaries(1));
        h.startUp();
        QVERIFY(h.waitFor([&] {
            return h.locator()->listOfKuveresArray()->count() == count
                   && h.locator()->latestKuveresArray()->count() == count;
        }));
        // Both lists are checked in full, as each must hold complete recipes and not merely the
        // right number of rows.
        for (ObservableList *list : {h.locator()->listOfKuveresArray(), h.locator()->latestKuveresArray()}) {
            auto *recipe = list->objectAt<KuveroesVO>(0);
            QVERIFY(recipe);
            QCOMPARE(recipe->kuveroId(), 7);
            QCOMPARE(recipe->kuveroName(), QStringLiteral("Recipe 7"));
            QCOMPARE(recipe->kuveroDescription(), QStringLiteral("About Recipe 7"));
            QCOMPARE(recipe->kuveroServing(), QStringLiteral("4 orang"));
            QCOMPARE(recipe->userName(), QStringLiteral("chef"));
            QCOMPARE(recipe->imageURL(), QStringLiteral("picture/image/7/thumb/p7.jpg"));
            QCOMPARE(recipe->createdOn(), QStringLiteral("2010-05-07"));
            // Ids run on from 7, so with three recipes the last is 7 + 3 - 1 = 9; with one, the
            // first and last are the same recipe.
            QCOMPARE(list->objectAt<KuveroesVO>(count - 1)->kuveroId(), 7 + count - 1);
        }
        QCOMPARE(h.locator()->paginationArray()->count(), 2);
    }

    void catalogueWithoutTotalPagesMakesNoPageNumbers()
    {
        AppHarness h;
        h.service.replyXml("fetch_recipes", Xml::recipes(2));
        h.service.replyXml("fetch_glossaries", Xml::glossaries(1));
        h.startUp();
        // The page total is 0 before any reply as well, so the rows are awaited first; only then
        // does a 0 say something about the reply.
        QVERIFY(h.waitFor([&] { return h.locator()->listOfKuveresArray()->count() == 2; }));
        QCOMPARE(h.locator()->pagination(), 0);
        QCOMPARE(h.locator()->paginationArray()->count(), 0);
    }

    void bareTextOrEmptyRepliesChangeNothing_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::newRow("bare text") << false;
        QTest::newRow("empty body") << true;
    }
    void bareTextOrEmptyRepliesChangeNothing()
    {
        QFETCH(bool, empty);
        AppHarness h;
        // Both paths get the same kind of answer, so all three start-up requests are covered.
        for (const QByteArray path : {"fetch_recipes", "fetch_glossaries"})
            h.service.always(path, empty ? FakeService::empty() : FakeService::text("No recipe found"));
        h.locator()->glossaryList()->append(new GlossaryVO); // a bare text must not empty it
        h.startUp();
        QVERIFY(h.service.waitForRequests(3));
        // No change is expected, so there is nothing to wait for. The pause gives the replies time
        // to be read and a wrong change time to show.
        QTest::qWait(150);
        QCOMPARE(h.locator()->listOfKuveresArray()->count(), 0);
        QCOMPARE(h.locator()->latestKuveresArray()->count(), 0);
        // The entry added above must still be there. A proper reply with no entries does empty the
        // list, as the next test shows.
        QCOMPARE(h.locator()->glossaryList()->count(), 1);
        QCOMPARE(h.locator()->paginationArray()->count(), 0);
        QCOMPARE(h.locator()->glossaryPaginationArray()->count(), 0);
        QVERIFY(h.popupMessages().isEmpty());
    }

    void glossaryWithoutEntriesEmptiesTheListAndMakesNoPageNumbers()
    {
        AppHarness h;
        h.service.replyXml("fetch_recipes", Xml::recipes(1));
        h.service.replyXml("fetch_glossaries", Xml::glossaries(0, 1, 3));
        h.locator()->glossaryList()->append(new GlossaryVO);
        h.startUp();
        // The total of 3 is the sign that the reply was read. It is stored even though there are
        // no entries, but it yields no page numbers, unlike a total that comes with entries.
        QVERIFY(h.waitFor([&] { return h.locator()->glossaryPagination() == 3; }));
        QCOMPARE(h.locator()->glossaryList()->count(), 0);
        QCOMPARE(h.locator()->glossaryPaginationArray()->count(), 0);
    }

    // Replies that arrive after the user opened the screen fill it in place.
    void lateRepliesFillAnOpenScreen_data()
    {
        // Each row names the screen to open, the locator property with the list it shows, and the
        // rows expected there: 4 from the recipe reply, 3 from the glossary reply.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("rows");
        QTest::newRow("latest") << "LatestKuveroView" << "latestKuveresArray" << 4;
        QTest::newRow("catalogue") << "ListOfRecipesView" << "listOfKuveresArray" << 4;
        QTest::newRow("glossary") << "GlossaryView" << "glossaryList" << 3;
    }
    void lateRepliesFillAnOpenScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(int, rows);
        UiHarness ui;
        ui.service.replyXml("fetch_recipes", Xml::recipes(4, 1, 2));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(3, 1, 2));
        // Holding the replies makes sure the screen opens on an empty list, so its rows can only
        // come from the late answer.
        ui.service.setHolding(true);
        ui.startUp();
        QTRY_COMPARE(ui.service.heldCount(), 3);
        View *screen = ui.push<View>(kind);
        ui.render();
        // The property is looked up by name at run time, so a misspelt field gives a null pointer
        // and stops at the next check.
        auto *list = ui.locator()->property(qPrintable(field)).value<ObservableList *>();
        QVERIFY(list);
        QCOMPARE(list->count(), 0);

        ui.service.releaseAll();
        QVERIFY(ui.waitFor([&] { return list->count() == rows; }));
        ui.render();
        QCOMPARE(ui.top(), screen); // the same screen, not a new one
        // The list object has to stay the same as well: the screen is bound to it, and a
        // replacement would leave this pointer with no rows.
        QCOMPARE(ui.locator()->property(qPrintable(field)).value<ObservableList *>(), list);
        for (int shown : shownCounts(ui.find(kind), list))
            QCOMPARE(shown, rows);
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    // The user pages on before the start-up catalogue has come: the late reply
    // fills the first page's list, never the page the user is on.
    void lateCatalogueReplyLeavesALaterPage()
    {
        AppHarness h;
        // The two replies differ in size, 4 rows for the first page and 2 for the second, so a
        // count is enough to tell which of them filled a list.
        h.service.replyXml("fetch_recipes", Xml::recipes(4, 1, 3));
        h.service.replyXml("fetch_recipes?page=2", Xml::recipes(2, 200));
        h.service.replyXml("fetch_glossaries", Xml::glossaries(1));
        h.service.setHolding(true);
        h.startUp();
        QTRY_COMPARE(h.service.heldCount(), 3);
        h.push<PagedRecipeView>(QStringLiteral("ListOfRecipesView"))->nxt_clickHandler();
        // The fourth held request is the one for page 2; the three from start-up are still
        // unanswered.
        QTRY_COMPARE(h.service.heldCount(), 4);
        // Found by its target rather than by position, so the order of arrival does not matter.
        // The -1 is caught below before it could be used as an index.
        int page2 = -1;
        for (int i = 0; i < h.service.heldCount(); ++i) {
            if (h.service.held().at(i).target.endsWith("page=2"))
                page2 = i;
        }
        QVERIFY(page2 >= 0);
        // Only page 2 is answered, so it overtakes the catalogue request that was sent before it.
        h.service.release(page2);
        // The next page opens as a view of its own above the first: home, first page, second page.
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        ObservableList *shown = h.locator()->listOfKuveresArray();
        QCOMPARE(shown->count(), 2);
        h.service.setHolding(false);
        h.service.releaseAll();
        // The total of 3 comes only with the start-up catalogue, so once it is set the late reply
        // has been handled and the list can be compared.
        QVERIFY(h.waitFor([&] { return h.locator()->pagination() == 3; }));
        QTRY_COMPARE(h.locator()->latestKuveresArray()->count(), 4);
        // Same object and still two rows: the late reply neither replaced the list on show nor
        // added to it.
        QCOMPARE(h.locator()->listOfKuveresArray(), shown);
        QCOMPARE(shown->count(), 2);
        QCOMPARE(h.locator()->paginationArray()->count(), 3);
    }

    void eachFaultShowsItsOwnPopUp_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("no network") << "no network";
        QTest::newRow("HTTP 500") << "status";
        QTest::newRow("connection closed") << "closed";
    }
    void eachFaultShowsItsOwnPopUp()
    {
        QFETCH(QString, failure);
        AppHarness h;
        if (failure == QLatin1String("no network")) {
            QTcpServer probe; // a port nobody listens on
            // Without a port given, listen takes any free one. Closing the probe frees it again,
            // so a connection to it should be refused at once instead of running into a timeout.
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            const quint16 port = probe.serverPort();
            probe.close();
            MyKuveroUrlConstant::setURL(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        } else {
            const FakeService::Answer answer =
                failure == QLatin1String("status") ? FakeService::status(500) : FakeService::closeMidReply();
            h.service.always("fetch_recipes", answer);
            h.service.always("fetch_glossaries", answer);
        }
        h.startUp();
        // One pop-up for each request: three failures are not merged into one, even though two
        // have the same text.
        QVERIFY(h.waitFor([&] { return h.popupMessages().size() == 3; }));
        QStringList messages = h.popupMessages();
        // The failures may end in any order, so the texts are sorted. Capital R sorts before small
        // s, which puts the two data messages ahead of the glossary one.
        messages.sort();
        QCOMPARE(messages, (QStringList{kDataFault, kDataFault, kGlossaryFault}));
        for (AlertPopUp *popup : AlertPopUp::openPopUps())
            QCOMPARE(popup->navClose(), QString());
        QCOMPARE(h.locator()->listOfKuveresArray()->count(), 0);
        QCOMPARE(h.locator()->latestKuveresArray()->count(), 0);
        QCOMPARE(h.locator()->glossaryList()->count(), 0);
        QCOMPARE(h.locator()->pagination(), 0);
        QCOMPARE(h.locator()->paginationArray()->count(), 0);
        QCOMPARE(h.locator()->glossaryPaginationArray()->count(), 0);

        // Each is closed by its own button; nothing is retried.
        for (int open = 3; open > 0; --open) {
            QCOMPARE(h.popupMessages().size(), open);
            h.pressOk();
        }
        QVERIFY(h.popupMessages().isEmpty());
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
        // A retry would fail in its turn and bring up a new pop-up, so the test waits and looks
        // once more.
        QTest::qWait(100);
        QVERIFY(h.popupMessages().isEmpty());
        // Without a network the requests go to the closed port and never reach the fake service,
        // so there is nothing for it to count.
        if (failure != QLatin1String("no network"))
            QCOMPARE(h.service.requestCount(), 3);
        // The address is set through a static function and does not belong to this harness, so it
        // is pointed back at the fake service.
        MyKuveroUrlConstant::setURL(h.service.baseUrl());
    }

    // The requests leave once the window has drawn its first frame.
    void startsWhenTheFirstFrameIsShown()
    {
        UiHarness ui;
        ui.service.replyXml("fetch_recipes", Xml::recipes(1));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(1));
        QVERIFY(!ui.app->started());
        ui.app->startWhenShown(ui.window());
        // The call only arms the start. A frame is drawn through the event loop, which has not run
        // since, so nothing may have started yet.
        QVERIFY(!ui.app->started());
        // A window with nothing to redraw may draw no further frame, so one is asked for.
        ui.window()->update();
        QTRY_VERIFY(ui.app->started());
        QVERIFY(ui.service.waitForRequests(3));
        QTest::qWait(50);
        // Frames drawn after the first must not send the requests again.
        QCOMPARE(ui.service.requestCount(), 3);
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
