/*
 * Tests the home view's logic by calling its handlers directly, with a fake service, a settings
 * store and a view stack supplied by AppHarness. A test sets the locator or the settings, triggers
 * a search or a button, waits for the reply, and then compares the requests sent, the kinds on the
 * stack, the pop-up messages and the shared search lists. Slots whose names end in _data supply
 * the rows for the test of the same name.
 */
#include <QtTest>

#include "AppHarness.h"
#include "views/browsing/NewHomeView.h"
#include "views/browsing/SearchResultView.h"
#include "vo/UserVO.h"

// The home screen: the search by name, its reply, the navigation buttons
// and the sign-in button that follows the saved login.
class HomeTest : public QObject
{
    Q_OBJECT

    static NewHomeView *home(AppHarness &h) { return h.top<NewHomeView>(); }

    // Only puts the text in the field. Nothing is sent until a test passes key 13 on.
    static void type(AppHarness &h, const QString &text)
    {
        home(h)->searchTI()->setText(text);
    }

    // Reads the recipe names in list order, so a comparison checks both which records arrived and
    // their order.
    static QStringList names(ObservableList *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->objectAt<KuveroesVO>(i)->kuveroName());
        return out;
    }

private slots:
    void enterSearchesAndOpensTheFirstPage()
    {
        AppHarness h;
        // Two recipes from id 41 with a total of 3 pages, which is where "Recipe 41", "Recipe 42"
        // and the page list 1, 2, 3 come from.
        h.service.replyXml("search_recipe", Xml::recipes(2, 41, 3));
        h.locator()->setSearchRecipePageNumber(4); // left over from an earlier search
        type(h, QStringLiteral("Nasi Lemak"));
        // The spy has to exist before the key is pressed, as the focus is released during that
        // call and a later spy would count 0.
        QSignalSpy released(home(h), &NewHomeView::searchFocusReleased);
        home(h)->searchTI()->keyPressed(13);
        QCOMPARE(released.count(), 1);
        // The search text and the spinner are set within the key press itself, so they are checked
        // before the wait lets the reply in.
        QCOMPARE(h.locator()->searchString(), QStringLiteral("Nasi Lemak"));
        QVERIFY(home(h)->busyVisible());
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 2; }));

        QCOMPARE(h.service.targets(), QList<QByteArray>{"search_recipe?name=Nasi%20Lemak"});
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "SearchResultView"}));
        QCOMPARE(names(h.locator()->searchedKuveroArray()), (QStringList{"Recipe 41", "Recipe 42"}));
        QCOMPARE(h.locator()->searchRecipePagination(), 3);
        QCOMPARE(h.locator()->searchRecipePaginationArray()->items(), (QList<QVariant>{1, 2, 3}));
        // A new search starts at page 1, whatever page the earlier one had reached; here it goes
        // from 4 back to 1.
        QCOMPARE(h.locator()->searchRecipePageNumber(), 1);
        QCOMPARE(h.top<SearchResultView>()->searchStringLabel(),
                 QStringLiteral("Senarai resepi untuk carian  Nasi Lemak"));
        QVERIFY(h.popupMessages().isEmpty());
    }

    // Only key 13 starts a search. 65 is a letter and 10 a line feed, and neither may send a
    // request even though the field holds text. settle() gives a request the chance to show up
    // before the count is read.
    void otherKeysOnlyEdit()
    {
        AppHarness h;
        type(h, QStringLiteral("Ayam"));
        home(h)->searchTI_keyDownHandler(65);
        home(h)->searchTI()->keyPressed(10);
        AppHarness::settle();
        QCOMPARE(h.service.requestCount(), 0);
        QVERIFY(!home(h)->busyVisible());
    }

    // An empty field is not stopped on the client: the request goes out with nothing after
    // "name=".
    void emptyFieldSendsAnEmptyName()
    {
        AppHarness h;
        h.service.replyText("search_recipe", "No recipe found");
        home(h)->searchTI()->keyPressed(13);
        QVERIFY(h.service.waitForRequests(1));
        QCOMPARE(h.service.targets(), QList<QByteArray>{"search_recipe?name="});
    }

    // The search lists are emptied in place, whatever the reply.
    void replies_data()
    {
        // "records" and "pageCount" are the state expected after the reply. The test starts from 1
        // old row and a count of 6 pages, so a 6 here means that the reply left the count alone.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("pushes");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QString>("message");
        QTest::newRow("one recipe") << Xml::recipes(1, 7, 2) << true << 1 << 2 << QString();
        QTest::newRow("no total_pages keeps the count") << Xml::recipes(2) << true << 2 << 6 << QString();
        QTest::newRow("total_pages 0 keeps the count") << Xml::recipes(2, 1, 0) << true << 2 << 6 << QString();
        // A recipes document counts as a result even with no recipe in it: the result screen still
        // opens, with 0 rows.
        QTest::newRow("recipes without a recipe") << Xml::recipes(0, 1, 2) << true << 0 << 2 << QString();
        // Of the two plain texts, only "No recipe found" brings a message. The other one clears
        // the lists and ends the spinner without a word.
        QTest::newRow("no recipe found") << QByteArray("No recipe found") << false << 0 << 6
                                         << QStringLiteral("No Kuvero with this name exists!");
        QTest::newRow("another text") << QByteArray("Service down") << false << 0 << 6 << QString();
        QTest::newRow("another document") << QByteArray("<user><id>1</id></user>") << false << 0 << 6 << QString();
    }
    void replies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, pushes);
        QFETCH(int, records);
        QFETCH(int, pageCount);
        QFETCH(QString, message);
        AppHarness h;
        // A previous search: 6 pages, some rows on show.
        h.locator()->setSearchRecipePagination(6);
        // The list objects are remembered so the test can check that they are refilled and not
        // exchanged for new ones, since whoever holds such a pointer would be left with the old
        // list.
        ObservableList *results = h.locator()->searchedKuveroArray();
        ObservableList *pages = h.locator()->searchRecipePaginationArray();
        // One old entry in each list makes an expected count of 0 prove that the list was emptied.
        results->append(new KuveroesVO);
        pages->append(QVariant(1));
        if (body.startsWith('<'))
            h.service.replyXml("search_recipe", body);
        else
            h.service.replyText("search_recipe", body);

        type(h, QStringLiteral("Ikan"));
        // A push can take the home view away while the test waits, so the pointer must be able to
        // turn null. The wait ends either way, when the view is gone or when its spinner stops.
        QPointer<NewHomeView> view = home(h);
        view->searchTI_keyDownHandler(13);
        QVERIFY(h.service.waitForRequests(1));
        QVERIFY(h.waitFor([&] { return !view || !view->busyVisible(); }));
        AppHarness::settle();

        QCOMPARE(h.kinds().size(), pushes ? 2 : 1);
        QCOMPARE(h.locator()->searchedKuveroArray(), results);
        QCOMPARE(h.locator()->searchRecipePaginationArray(), pages);
        QCOMPARE(results->count(), records);
        QCOMPARE(h.locator()->searchRecipePagination(), pageCount);
        // On success the page list is rebuilt from the count, so a reply without total_pages gives
        // 6 entries. On failure the list is empty although the count itself still says 6.
        QCOMPARE(pages->count(), pushes ? pageCount : 0);
        QCOMPARE(h.popupMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // A failed request differs from a reply with unexpected text: the user gets a message, but the
    // old rows and the old page count both stay as they were.
    void faultKeepsTheSearchState()
    {
        AppHarness h;
        h.service.always("search_recipe", FakeService::status(500));
        h.locator()->setSearchRecipePagination(4);
        h.locator()->searchedKuveroArray()->append(new KuveroesVO);
        type(h, QStringLiteral("Laksa"));
        home(h)->searchTI_keyDownHandler(13);
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        QCOMPARE(h.popupMessages(),
                 QStringList{QStringLiteral("Error Retrieving Data! Please check your internet connection")});
        QVERIFY(!home(h)->busyVisible());
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
        QCOMPARE(h.locator()->searchedKuveroArray()->count(), 1);
        QCOMPARE(h.locator()->searchRecipePagination(), 4);
    }

    // An empty body leaves the old row in place, shows no message and opens no screen; the end of
    // the spinner is all that can be seen.
    void emptyReplyOnlyEndsTheSpinner()
    {
        AppHarness h;
        h.service.always("search_recipe", FakeService::empty());
        h.locator()->searchedKuveroArray()->append(new KuveroesVO);
        home(h)->searchTI_keyDownHandler(13);
        QVERIFY(h.waitFor([&] { return !home(h)->busyVisible(); }));
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
        QCOMPARE(h.locator()->searchedKuveroArray()->count(), 1);
        QVERIFY(h.popupMessages().isEmpty());
    }

    // Each Enter sends its own request; only the reply to the newest one
    // fills the results, whichever order the replies come in.
    void twoEntersBeforeAReply_data()
    {
        QTest::addColumn<bool>("newestFirst");
        QTest::newRow("in order") << false;
        QTest::newRow("newest first") << true;
    }
    void twoEntersBeforeAReply()
    {
        QFETCH(bool, newestFirst);
        AppHarness h;
        h.service.replyXml("search_recipe?name=Kek", Xml::recipes(1, 10, 1));
        h.service.replyXml("search_recipe?name=Kek%20Lapis", Xml::recipes(2, 20, 1));
        // Both replies are kept back so that the second Enter comes before either reply, and the
        // test can choose the order of release.
        h.service.setHolding(true);
        type(h, QStringLiteral("Kek"));
        home(h)->searchTI_keyDownHandler(13);
        type(h, QStringLiteral("Kek Lapis"));
        home(h)->searchTI_keyDownHandler(13);
        QVERIFY(h.waitFor([&] { return h.service.heldCount() == 2; }));
        QCOMPARE(h.service.targets(), (QList<QByteArray>{"search_recipe?name=Kek", "search_recipe?name=Kek%20Lapis"}));

        // Picks the reply to release first without assuming the order in which they were held. In
        // order, the one ending in "Kek" is wanted: if it is at 0, true == true gives 0, otherwise
        // 1. With newestFirst the comparison turns round and picks "Kek%20Lapis".
        const int first = h.service.held().at(0).target.endsWith("Kek") == !newestFirst ? 0 : 1;
        h.service.release(first);
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 2; }));
        // The first screen may appear while the other reply is still on its way. The extra wait
        // lets that one arrive, so the checks show that it neither pushed a second screen nor
        // replaced the rows.
        QTest::qWait(100);
        AppHarness::settle();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "SearchResultView"}));
        QCOMPARE(names(h.locator()->searchedKuveroArray()), (QStringList{"Recipe 20", "Recipe 21"}));
        QCOMPARE(h.top<SearchResultView>()->searchStringLabel(),
                 QStringLiteral("Senarai resepi untuk carian  Kek Lapis"));
    }

    // The reply is let go only after another view covers home. It must then neither push the
    // result screen over that view nor fill the search list.
    void replyAfterLeavingHomeChangesNothing()
    {
        AppHarness h;
        h.service.replyXml("search_recipe", Xml::recipes(2, 1, 2));
        h.service.setHolding(true);
        home(h)->searchTI_keyDownHandler(13);
        QVERIFY(h.waitFor([&] { return h.service.heldCount() == 1; }));
        h.stack()->pushView(QStringLiteral("FaqView"));
        h.service.releaseAll();
        QTest::qWait(200);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "FaqView"}));
        QCOMPARE(h.locator()->searchedKuveroArray()->count(), 0);
    }

    void navigationButtonsShowTheSpinnerAndPush_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("kind");
        QTest::newRow("latest") << "latest" << "LatestKuveroView";
        QTest::newRow("all recipes") << "all" << "ListOfRecipesView";
    }
    void navigationButtonsShowTheSpinnerAndPush()
    {
        QFETCH(QString, button);
        QFETCH(QString, kind);
        AppHarness h;
        NewHomeView *view = home(h);
        // One change means the spinner was turned on and not off again by the time the next screen
        // was pushed. The spy is set up before the click so that it sees this change.
        QSignalSpy busy(view, &View::busyVisibleChanged);
        if (button == QLatin1String("latest"))
            view->latestKuveroButton_clickHandler();
        else
            view->allKuveroButton_clickHandler();
        QCOMPARE(busy.count(), 1);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", kind}));
        // Neither button sends a request of its own.
        QCOMPARE(h.service.requestCount(), 0);
        h.top()->homeButton_clickHandler();
        QVERIFY(!home(h)->busyVisible()); // a new home screen
    }

    // The saved login, read on every showing of the home screen.
    void savedLogin_data()
    {
        // "loadable" tells whether the settings store can be read, and "replacesUser" whether the
        // locator ends up with a new user object. The last three columns are checked only when it
        // does.
        QTest::addColumn<QVariantMap>("saved");
        QTest::addColumn<bool>("loadable");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("replacesUser");
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("userId");
        QTest::addColumn<QString>("login");
        const QVariantMap full{{"email", "siti@example.my"}, {"userid", "12"}, {"userlogin", "siti"}};
        QTest::newRow("signed out") << QVariantMap() << true << "Masuk / Daftar" << false << "" << 0 << "";
        QTest::newRow("signed in") << full << true << "Saya Kuvero" << true << "siti@example.my" << 12 << "siti";
        // The email alone decides that someone is signed in. A missing userid becomes 0 and a
        // missing login an empty string.
        QTest::newRow("email without userid")
            << QVariantMap{{"email", "a@b.my"}} << true << "Saya Kuvero" << true << "a@b.my" << 0 << "";
        // The leading digits of the userid are used and the rest is dropped, so "12abc" gives 12.
        QTest::newRow("userid 12abc")
            << QVariantMap{{"email", "a@b.my"}, {"userid", "12abc"}} << true << "Saya Kuvero" << true << "a@b.my" << 12
            << "";
        // What counts is that the email key exists, not that it holds text.
        QTest::newRow("empty email counts")
            << QVariantMap{{"email", ""}, {"userlogin", "x"}} << true << "Saya Kuvero" << true << "" << 0 << "x";
        // Without an email the other two values are ignored, and the present user object stays.
        QTest::newRow("login without email") << QVariantMap{{"userid", "3"}, {"userlogin", "x"}} << true
                                             << "Masuk / Daftar" << false << "" << 0 << "";
        QTest::newRow("store cannot load") << full << false << "Masuk / Daftar" << false << "" << 0 << "";
    }
    void savedLogin()
    {
        QFETCH(QVariantMap, saved);
        QFETCH(bool, loadable);
        QFETCH(QString, label);
        QFETCH(bool, replacesUser);
        QFETCH(QString, email);
        QFETCH(int, userId);
        QFETCH(QString, login);
        AppHarness h;
        // Kept from before the login is read, so a changed pointer shows that the user was
        // replaced and not edited in place.
        UserVO *before = h.locator()->currentUser();
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            h.settings.setValue(it.key(), it.value().toString());
        // Set after the values are written, so the last data row has a full login in the store
        // that still must not be used.
        h.settings.loadable = loadable;
        h.stack()->pushView(QStringLiteral("FaqView"));
        h.stack()->popView(); // the home screen is made anew and shown
        QCOMPARE(home(h)->btLoginLabel(), label);
        UserVO *user = h.locator()->currentUser();
        QCOMPARE(user != before, replacesUser);
        if (replacesUser) {
            QCOMPARE(user->email(), email);
            QCOMPARE(user->userId(), userId);
            QCOMPARE(user->userLogin(), login);
        }
    }

    // Takes one harness from signed in to signed out. The same button leads to LoginUserView while
    // an email is saved and to LoginPageView once the settings are cleared.
    void signOutShowsSignedOutAgain()
    {
        AppHarness h;
        h.settings.setValue(QStringLiteral("email"), QStringLiteral("a@b.my"));
        h.stack()->pushView(QStringLiteral("FaqView"));
        h.stack()->popToFirstView();
        QCOMPARE(home(h)->btLoginLabel(), QStringLiteral("Saya Kuvero"));
        home(h)->btLogin_clickHandler();
        QCOMPARE(h.kinds().last(), QStringLiteral("LoginUserView"));
        h.settings.clear();
        // Clearing the settings is not enough by itself: home has to be shown again before its
        // label follows.
        h.stack()->popToFirstView();
        QCOMPARE(home(h)->btLoginLabel(), QStringLiteral("Masuk / Daftar"));
        home(h)->btLogin_clickHandler();
        QCOMPARE(h.kinds().last(), QStringLiteral("LoginPageView"));
    }
};

// Runs the private slots above in the order they are declared, each _data slot ahead of its test
// and the test once for every row.
QTEST_MAIN(HomeTest)
#include "tst_home.moc"
