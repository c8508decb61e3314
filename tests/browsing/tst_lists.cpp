/*
 * Drives the recipe rows, the latest and by-author screens and the category list by calling their
 * click handlers directly, with a scripted service answering the requests. Where replies matter,
 * they are scripted before the tap or push that asks for them. Rows and screens hand values on
 * through the shared locator: a tap on an author's name or a category writes there, and the screen
 * opened next reads it. Checks then compare the stack's screen names, the requests sent, the
 * locator's lists and the popups. Tests that need to look between a request and its reply hold the
 * replies back and release them later.
 */
#include <QtTest>

#include "AppHarness.h"
#include "views/browsing/CategoriesView.h"
#include "views/browsing/CategoryListItemRenderer.h"
#include "views/browsing/KuveroListItemRenderer.h"
#include "views/browsing/LatestKuveroView.h"
#include "views/browsing/RecipesByUserView.h"
#include "views/browsing/SearchResultView.h"
#include "vo/CategoryVO.h"

// The recipe row with its author link, the latest recipes, one author's
// recipes, and the categories with their search.
class ListsTest : public QObject
{
    Q_OBJECT

    static KuveroesVO *recipe(int id, const QString &author)
    {
        // The record is made without a parent, so the caller decides its lifetime: one test
        // deletes it by hand, the others append it to a list. All its texts come from the id, so
        // id 5 gives "Recipe 5", "About 5" and picture/image/5/thumb/p.jpg.
        auto *record = new KuveroesVO;
        record->setKuveroId(id);
        record->setKuveroName(QStringLiteral("Recipe %1").arg(id));
        record->setKuveroDescription(QStringLiteral("About %1").arg(id));
        record->setUserName(author);
        record->setImageURL(QStringLiteral("picture/image/%1/thumb/p.jpg").arg(id));
        return record;
    }

    // Finds a category by exact name in the locator's table and wraps it in a row. The row is a
    // child of `parent`, so it lives as long as the screen it is given. An unknown name gives
    // null; the callers use the result directly, so they must ask for names the table holds.
    static CategoryListItemRenderer *categoryRow(AppHarness &h, const QString &name, QObject *parent)
    {
        for (int i = 0; i < h.locator()->categoriesArrayCol()->count(); ++i) {
            auto *category = h.locator()->categoriesArrayCol()->objectAt<CategoryVO>(i);
            if (category->categoryName() == name) {
                auto *row = new CategoryListItemRenderer(parent);
                row->setData(QVariant::fromValue<QObject *>(category));
                return row;
            }
        }
        return nullptr;
    }

private slots:
    void rowShowsItsRecordAndFollowsIt()
    {
        AppHarness h;
        KuveroListItemRenderer row;
        // A row has no view stack until it gets data, and setData is what connects it. A row that
        // was never given a record therefore cannot open anything.
        QCOMPARE(row.viewStack(), nullptr);
        QPointer<KuveroesVO> record = recipe(5, QStringLiteral("makcik"));
        row.setData(QVariant::fromValue<QObject *>(record.data()));
        QCOMPARE(row.viewStack(), h.stack());
        QVERIFY(row.shown());
        QCOMPARE(row.imgKuveroSource(), h.service.baseUrl() + QStringLiteral("picture/image/5/thumb/p.jpg"));
        QCOMPARE(row.lbKuveroName(), QStringLiteral("Recipe 5"));
        QCOMPARE(row.lbKuveroDiscrip(), QStringLiteral("About 5"));
        QCOMPARE(row.lbKuveroAuthor(), QStringLiteral("makcik"));
        // The name changes on the record with no second setData, so the row has to follow the live
        // record and not a copy of the texts taken when the data was set.
        record->setKuveroName(QStringLiteral("Rendang"));
        QCOMPARE(row.lbKuveroName(), QStringLiteral("Rendang"));

        // Destroying the record under a row that still points at it must leave the row hidden with
        // empty texts. The QPointer is used only to hand the raw pointer over; the row has to
        // notice the deletion on its own.
        delete record.data();
        QVERIFY(!row.shown());
        QCOMPARE(row.lbKuveroName(), QString());

        // An invalid variant is the other way for a row to lose its record. The picture source
        // must then be fully empty, not the bare base URL with nothing after it.
        row.setData(QVariant());
        QVERIFY(!row.shown());
        QCOMPARE(row.imgKuveroSource(), QString());
        QCOMPARE(row.lbKuveroAuthor(), QString());
    }

    // One tap on the author's name reaches the name, then the list: it
    // opens the author's recipes only. The next tap on the row opens the
    // recipe. Alike on every list that shows recipe rows.
    void authorTapAgainstRowTap_data()
    {
        // QTest stores a plain string literal streamed into a row as a QString, so a column filled
        // with literals has to be declared as QString.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("recipeScreen");
        QTest::newRow("search results") << "SearchResultView" << "SearchedRecipeDetailView";
        QTest::newRow("catalogue") << "ListOfRecipesView" << "ListOfKuveroDetailView";
        QTest::newRow("latest") << "LatestKuveroView" << "LatestRecipeDetailView";
        QTest::newRow("by author") << "RecipesByUserView" << "LatestRecipeDetailView";
    }
    void authorTapAgainstRowTap()
    {
        QFETCH(QString, kind);
        QFETCH(QString, recipeScreen);
        AppHarness h;
        // The by-author screen sends its request on opening, so a reply must be ready in each
        // case. A document with no recipes adds no records of its own to the ones appended below.
        h.service.replyXml("user_recipes", Xml::recipes(0));
        // The starting author differs from the author of the row tapped later, so reading "pakcik"
        // afterwards proves that the tap changed it. The "by author" case also needs a name before
        // its screen is pushed.
        h.locator()->setRecipeAuthor(QStringLiteral("makcik"));
        View *list = h.push<View>(kind);
        // The four screens are handled through the plain View type here, so their list is read as
        // a property and their row handler is called by name. Both names must stay known to the
        // meta-object system.
        ObservableList *records = list->property("recipes").value<ObservableList *>();
        QVERIFY(records);
        records->append(recipe(1, QStringLiteral("makcik")));
        records->append(recipe(2, QStringLiteral("pakcik")));

        KuveroListItemRenderer row;
        row.setData(records->at(1));
        // The order matters: the name's handler runs first and stores the author, then the list's
        // handler runs for the same tap. With record 1 the stack gains RecipesByUserView for
        // "pakcik" and no recipe screen, and pushViewCheck must read false afterwards, ready for
        // the next row tap.
        row.lbKuveroAuthor_clickHandler();
        QMetaObject::invokeMethod(list, "list_clickHandler", Q_ARG(int, 1));
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", kind, "RecipesByUserView"}));
        QCOMPARE(h.locator()->recipeAuthor(), QStringLiteral("pakcik"));
        QCOMPARE(h.locator()->pushViewCheck(), false);
        QCOMPARE(h.top<RecipesByUserView>()->titleLabel(), QStringLiteral("Recipes By pakcik"));

        h.top<RecipesByUserView>()->latestKuveroPageBackButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", kind}));
        // The screen and its list are both fetched again after the pop, since either may be a
        // different object from the one held before.
        list = h.top();
        records = list->property("recipes").value<ObservableList *>();
        if (records->count() < 2) { // the by-author screen refilled the shared list
            records->append(recipe(1, QStringLiteral("makcik")));
            records->append(recipe(2, QStringLiteral("pakcik")));
        }
        QMetaObject::invokeMethod(list, "list_clickHandler", Q_ARG(int, 1));
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", kind, recipeScreen}));
        QVERIFY(h.popupMessages().isEmpty());
    }

    void latestOpensTheTappedRecipe()
    {
        AppHarness h;
        h.service.replyXml("fetch_recipes", Xml::recipes(3, 1, 2));
        h.service.replyXml("fetch_glossaries", Xml::glossaries(1));
        auto *latest = h.push<LatestKuveroView>(QStringLiteral("LatestKuveroView"));
        // The screen is opened before start-up has loaded anything, so it begins with no recipes.
        // The later pointer comparison shows that it displays the locator's own list, not a copy.
        QCOMPARE(latest->recipes()->count(), 0);
        h.startUp(); // the start-up reply fills the screen in place
        QVERIFY(h.waitFor([&] { return latest->recipes()->count() == 3; }));
        QCOMPARE(latest->recipes(), h.locator()->latestKuveresArray());

        // Index -1 means that no row is selected. The user gets a message and the stack stays at
        // two screens.
        latest->list_clickHandler(-1);
        QCOMPARE(h.popupMessages(), QStringList{QStringLiteral("Please Select a Recipe!")});
        QCOMPARE(h.kinds().size(), 2);
        h.pressOk();

        latest->list_clickHandler(2);
        // The chosen index goes into the locator before the recipe screen opens, so index 2 is the
        // third of the three recipes.
        QCOMPARE(h.locator()->latestKuvereArrayIndex(), 2);
        QCOMPARE(h.kinds().last(), QStringLiteral("LatestRecipeDetailView"));
        h.stack()->popView();
        QCOMPARE(h.top(), latest); // kept alive
        latest->latestKuveroPageBackButton_clickHandler();
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
    }

    void byAuthorLoadsThatAuthorsRecipes()
    {
        AppHarness h;
        h.service.replyXml("user_recipes", "<recipes>" + Xml::recipe(9, QStringLiteral("Kari"), QStringLiteral("Mak Som"))
                                               + "</recipes>");
        // Kept to show that opening the screen swaps the locator's list for a new, empty one
        // instead of clearing the old one. The pointer is only compared and never followed,
        // because the replaced list may be gone by then.
        ObservableList *ownRecipes = h.locator()->kuveresArray();
        h.locator()->setRecipeAuthor(QStringLiteral("Mak Som"));
        auto *view = h.push<RecipesByUserView>(QStringLiteral("RecipesByUserView"));
        QCOMPARE(view->titleLabel(), QStringLiteral("Recipes By Mak Som"));
        QVERIFY(view->busyVisible());
        QVERIFY(h.locator()->kuveresArray() != ownRecipes);
        QCOMPARE(h.locator()->kuveresArray()->count(), 0);
        QVERIFY(h.waitFor([&] { return !view->busyVisible(); }));
        // The space in the author's name has to reach the service percent-encoded, so "Mak Som" is
        // sent as Mak%20Som.
        QCOMPARE(h.service.targets(), QList<QByteArray>{"user_recipes?name=Mak%20Som"});
        auto *record = view->recipes()->objectAt<KuveroesVO>(0);
        QCOMPARE(view->recipes()->count(), 1);
        QCOMPARE(record->kuveroName(), QStringLiteral("Kari"));
        QCOMPARE(record->userName(), QStringLiteral("Mak Som"));
        QCOMPARE(record->createdOn(), QStringLiteral("2010-05-19")); // read from created-on

        // A row opens a read-only recipe screen with a copy of the record.
        view->list_clickHandler(0);
        QCOMPARE(h.kinds().last(), QStringLiteral("LatestRecipeDetailView"));
        auto *shown = qobject_cast<KuveroesVO *>(h.top()->data().value<QObject *>());
        QVERIFY(shown && shown != record);
        QCOMPARE(shown->kuveroId(), 9);
        QCOMPARE(shown->kuveroName(), QStringLiteral("Kari"));
        // A QPointer turns null by itself when its object is destroyed, which makes the copy's
        // lifetime visible. The copy must outlast the recipe screen being covered and made anew,
        // and must be gone once that screen is popped for good.
        QPointer<KuveroesVO> copy = shown;
        h.stack()->pushView(QStringLiteral("FaqView"));
        h.stack()->popView(); // the recipe screen is made anew with its copy
        AppHarness::settle();
        QCOMPARE(h.top()->data().value<QObject *>(), copy.data());
        QVERIFY(copy);
        h.stack()->popView();
        QCOMPARE(h.top(), view); // kept alive
        AppHarness::settle();
        QVERIFY(!copy); // freed once nothing above uses it
        view->list_clickHandler(-1);
        QCOMPARE(h.popupMessages(), QStringList{QStringLiteral("Please Select a Recipe!")});
    }

    void byAuthorRepliesThatFindNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("fault");
        // Only the fault row expects a message. In the other three cases the spinner ends quietly
        // and the list stays empty.
        QTest::newRow("bare text") << QByteArray("No recipes found") << false;
        QTest::newRow("empty body") << QByteArray() << false;
        QTest::newRow("no recipe") << Xml::recipes(0) << false;
        QTest::newRow("fault") << QByteArray() << true;
    }
    void byAuthorRepliesThatFindNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, fault);
        AppHarness h;
        // The fault flag has to be tested first: its row also carries an empty body and would
        // otherwise be scripted as an empty reply.
        if (fault)
            h.service.always("user_recipes", FakeService::status(500));
        else if (body.isEmpty())
            h.service.always("user_recipes", FakeService::empty());
        else
            h.service.replyText("user_recipes", body);
        h.locator()->setRecipeAuthor(QStringLiteral("chef"));
        auto *view = h.push<RecipesByUserView>(QStringLiteral("RecipesByUserView"));
        QVERIFY(h.waitFor([&] { return !view->busyVisible(); }));
        QCOMPARE(view->recipes()->count(), 0);
        QCOMPARE(h.popupMessages(),
                 fault ? QStringList{QStringLiteral("Error Retrieving Data! Please check your internet connection")}
                       : QStringList());
    }

    // Another screen replaced the shared list before the reply came (the
    // user's own recipes, another author): the reply does not land there.
    void byAuthorReplyAfterTheListWasReplaced()
    {
        AppHarness h;
        h.service.replyXml("user_recipes", Xml::recipes(2, 1));
        // Holding the replies opens a gap between request and answer in which the list can be
        // replaced. The wait for one held request makes sure that the screen has really asked
        // before the swap.
        h.service.setHolding(true);
        h.locator()->setRecipeAuthor(QStringLiteral("chef"));
        auto *view = h.push<RecipesByUserView>(QStringLiteral("RecipesByUserView"));
        QVERIFY(h.waitFor([&] { return h.service.heldCount() == 1; }));
        auto *own = new ObservableList;
        own->append(recipe(77, QStringLiteral("me")));
        h.locator()->setKuveresArray(own);
        h.service.releaseAll();
        // The spinner ending shows that the screen has dealt with the reply; before that, an
        // unchanged list would prove nothing. The reply carries two recipes, so the count of 1 and
        // the id 77 would not both hold if it had landed here.
        QVERIFY(h.waitFor([&] { return !view->busyVisible(); }));
        QCOMPARE(own->count(), 1);
        QCOMPARE(own->objectAt<KuveroesVO>(0)->kuveroId(), 77);
    }

    void authorLinkInsideTheAuthorsListReloads()
    {
        AppHarness h;
        h.service.replyXml("user_recipes", Xml::recipes(2, 1));
        h.locator()->setRecipeAuthor(QStringLiteral("chef"));
        auto *first = h.push<RecipesByUserView>(QStringLiteral("RecipesByUserView"));
        QVERIFY(h.waitFor([&] { return first->recipes()->count() == 2; }));
        KuveroListItemRenderer row;
        row.setData(first->recipes()->at(0));
        // The tapped author is the one already on show, so both requests read the same. The second
        // screen on the stack and the second request are what show a reload.
        row.lbKuveroAuthor_clickHandler();
        first->list_clickHandler(0);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "RecipesByUserView", "RecipesByUserView"}));
        // Both conditions are needed: the count shows that the second request arrived, and the
        // spinner shows that its reply has been handled.
        QVERIFY(h.waitFor([&] { return h.service.requestCount() == 2 && !h.top()->busyVisible(); }));
        QCOMPARE(h.service.targets(), (QList<QByteArray>{"user_recipes?name=chef", "user_recipes?name=chef"}));
        QCOMPARE(h.top<RecipesByUserView>()->recipes()->count(), 2);
    }

    void categoriesInTableOrder()
    {
        AppHarness h;
        auto *view = h.push<CategoriesView>(QStringLiteral("CategoriesView"));
        QCOMPARE(view->section(), QStringLiteral("categories"));
        // No reply is scripted in this test, so the 20 categories must be there as soon as the
        // screen opens. Index 19 is the last of them.
        QCOMPARE(view->categories()->count(), 20);
        CategoryListItemRenderer row;
        row.setData(view->categories()->at(19));
        QCOMPARE(row.categoryName(), QStringLiteral("Western Food"));
        QCOMPARE(row.imgKuveroSource(), h.service.baseUrl() + QStringLiteral("picture/image/505/thumb/P1150011.jpg"));
        row.setData(QVariant());
        QVERIFY(!row.shown());
        QCOMPARE(row.categoryName(), QString());
        QCOMPARE(row.imgKuveroSource(), QString());

        // Its categories icon pushes another; back returns home past both.
        view->categoriesButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "CategoriesView", "CategoriesView"}));
        h.top<CategoriesView>()->categoriesViewBackButton_clickHandler();
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
    }

    void categorySearchOpensTheResults()
    {
        AppHarness h;
        // The arguments are the number of recipes, the first id and the page count. Three recipes
        // and 4 pages are what the locator must hold once the results are open.
        h.service.replyXml("search_recipe", Xml::recipes(3, 1, 4));
        // With the reply held, the row's spinner and the stored search text can be checked while
        // the search is still under way.
        h.service.setHolding(true);
        h.locator()->setSearchRecipePageNumber(3); // an earlier search, paged
        auto *view = h.push<CategoriesView>(QStringLiteral("CategoriesView"));
        CategoryListItemRenderer *row = categoryRow(h, QStringLiteral("Western Food"), view);
        QCOMPARE(row->viewStack(), h.stack());
        row->clickHandler();
        QCOMPARE(h.locator()->searchString(), QStringLiteral("Western Food"));
        QVERIFY(row->busyVisible());
        QVERIFY(!view->busyVisible()); // the spinner is the row's own
        QVERIFY(h.waitFor([&] { return h.service.heldCount() == 1; }));
        QCOMPARE(h.service.targets(), QList<QByteArray>{"search_recipe?name=Western%20Food"});
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        QVERIFY(!row->busyVisible());
        QCOMPARE(h.kinds().last(), QStringLiteral("SearchResultView"));
        QCOMPARE(h.top<SearchResultView>()->searchStringLabel(),
                 QStringLiteral("Senarai resepi untuk carian  Western Food"));
        // The page number left at 3 by the earlier search must go back to 1. Otherwise the `nxt`
        // move below would ask for page 4 instead of page 2.
        QCOMPARE(h.locator()->searchRecipePageNumber(), 1);
        QCOMPARE(h.locator()->searchRecipePagination(), 4);
        QCOMPARE(h.locator()->searchRecipePaginationArray()->count(), 4);
        QCOMPARE(h.locator()->searchedKuveroArray()->count(), 3);

        // Its page moves search the category's name.
        h.top<SearchResultView>()->nxt_clickHandler();
        // Only the request matters here, so the test waits for it to arrive and not for its reply.
        // The first search carries no page parameter; a page move adds one.
        QVERIFY(h.service.waitForRequests(2));
        QCOMPARE(h.service.targets().last(), QByteArray("search_recipe?name=Western%20Food&page=2"));
    }

    void categorySearchFindsNothingOrFails_data()
    {
        QTest::addColumn<bool>("fault");
        QTest::addColumn<QString>("message");
        // Unlike the by-author screen, a category search that finds nothing does tell the user.
        // Neither this nor a fault opens the results screen.
        QTest::newRow("no recipe found") << false << "No Kuvero with this name exists!";
        QTest::newRow("fault") << true << "Error Retrieving Data! Please check your internet connection";
    }
    void categorySearchFindsNothingOrFails()
    {
        QFETCH(bool, fault);
        QFETCH(QString, message);
        AppHarness h;
        if (fault)
            h.service.always("search_recipe", FakeService::status(503));
        else
            h.service.replyText("search_recipe", "No recipe found");
        auto *view = h.push<CategoriesView>(QStringLiteral("CategoriesView"));
        CategoryListItemRenderer *row = categoryRow(h, QStringLiteral("Sup"), view);
        row->clickHandler();
        QVERIFY(h.waitFor([&] { return !row->busyVisible(); }));
        QCOMPARE(h.popupMessages(), QStringList{message});
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "CategoriesView"}));
    }

    void categoryEmptyReplyEndsTheRowSpinner()
    {
        AppHarness h;
        // An empty body is treated apart from the "No recipe found" text: the spinner ends, but
        // there is no message and no results screen.
        h.service.always("search_recipe", FakeService::empty());
        auto *view = h.push<CategoriesView>(QStringLiteral("CategoriesView"));
        CategoryListItemRenderer *row = categoryRow(h, QStringLiteral("Nasi"), view);
        row->clickHandler();
        QVERIFY(h.waitFor([&] { return !row->busyVisible(); }));
        QCOMPARE(h.kinds().size(), 2);
        QVERIFY(h.popupMessages().isEmpty());
    }

    // Two rows tapped before a reply: the newest tap's search opens.
    void twoCategoriesTapped()
    {
        AppHarness h;
        // The replies are scripted by name and differ in size, one recipe for Ayam and two for
        // Ikan, so the final count tells whose results were kept.
        h.service.replyXml("search_recipe?name=Ayam", Xml::recipes(1, 10, 1));
        h.service.replyXml("search_recipe?name=Ikan", Xml::recipes(2, 20, 1));
        h.service.setHolding(true);
        auto *view = h.push<CategoriesView>(QStringLiteral("CategoriesView"));
        CategoryListItemRenderer *ayam = categoryRow(h, QStringLiteral("Ayam"), view);
        CategoryListItemRenderer *ikan = categoryRow(h, QStringLiteral("Ikan"), view);
        ayam->clickHandler();
        ikan->clickHandler();
        QVERIFY(h.waitFor([&] { return h.service.heldCount() == 2; }));
        // The two requests may arrive in either order, so the index of the Ikan request is worked
        // out from its target. Its reply goes out first, and the older Ayam reply then comes late.
        h.service.release(h.service.held().at(0).target.endsWith("Ikan") ? 0 : 1);
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return !ayam->busyVisible() && !ikan->busyVisible(); }));
        // The extra wait gives a late push by the Ayam reply time to show up. The stack must still
        // hold one results screen, with Ikan's two recipes.
        QTest::qWait(50);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "CategoriesView", "SearchResultView"}));
        QCOMPARE(h.locator()->searchString(), QStringLiteral("Ikan"));
        QCOMPARE(h.locator()->searchedKuveroArray()->count(), 2);
    }
};

// QTEST_MAIN supplies main() and runs the private slots as tests, with the slots ending in _data
// feeding rows to their namesakes. As the Q_OBJECT class is declared in a .cpp file, its moc file
// must be included after it.
QTEST_MAIN(ListsTest)
#include "tst_lists.moc"
