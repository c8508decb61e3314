/*
 * Checks the signed-in user's page without drawing it: the view's handlers are called directly,
 * and the results are read from the view, the locator, the settings, the pop-ups and the stack of
 * view kinds. Each test signs a user in first and then pushes the page, which at once asks the
 * fake service for that user's recipes. Holding the service's replies lets a test look at the page
 * while it is still loading. The sign-out tests follow the stored login and the in-memory user
 * separately, since the two are not treated alike.
 */
#include <QtTest>

#include "AppHarness.h"
#include "common/MyKuveroUrlConstant.h"
#include "views/accounts/LoginUserView.h"
#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"
#include "vo/UserVO.h"

namespace {
// Sets up both halves of a login: the user object in the locator and the three stored keys, with
// the id as text. Assigning the map replaces whatever the store held, so extra keys must be
// inserted after this call.
void signIn(AppHarness &h, int id, const QString &login)
{
    auto *user = new UserVO;
    user->setUserId(id);
    user->setUserLogin(login);
    user->setEmail(login + QStringLiteral("@example.com"));
    h.locator()->setCurrentUser(user);
    h.settings.values = {{"email", user->email()}, {"userid", QString::number(id)}, {"userlogin", login}};
}
} // namespace

class UserHomeTest : public QObject
{
    Q_OBJECT

private slots:
    void greetingAndOwnRecipes_data()
    {
        QTest::addColumn<int>("answer"); // 0 xml, 1 text, 2 status 500, 3 empty
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("popups");
        QTest::addColumn<bool>("busyAfter");

        QTest::newRow("several") << 0 << Xml::recipes(3, 10) << 3 << QStringList{} << false;
        QTest::newRow("exactly one") << 0 << Xml::recipes(1, 10) << 1 << QStringList{} << false;
        // The text of the reply decides: "No recipes found" brings the pop-up, while any other
        // text, such as "Oops" in the next row, ends the loading without one.
        QTest::newRow("none yet") << 1 << QByteArray("No recipes found") << 0
                                  << QStringList{"Anda belum membuat Kuvero apa-apa lagi!"} << false;
        QTest::newRow("other text") << 1 << QByteArray("Oops") << 0 << QStringList{} << false;
        QTest::newRow("fault") << 2 << QByteArray() << 0
                               << QStringList{"Error sending request, please check your internet connectivity!"} << false;
        QTest::newRow("empty reply") << 3 << QByteArray() << 0 << QStringList{} << true;
    }

    void greetingAndOwnRecipes()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, body);
        QFETCH(int, rows);
        QFETCH(QStringList, popups);
        QFETCH(bool, busyAfter);
        AppHarness h;
        signIn(h, 42, QStringLiteral("siti"));
        // Another author's recipes, left from an earlier screen.
        auto *stale = new ObservableList;
        // One entry makes the old list differ from an empty one, so a page that went on showing it
        // would fail the count below.
        stale->append(new KuveroesVO);
        h.locator()->setKuveresArray(stale);
        // Only the XML and text answers use the body column. The reply must be registered before
        // the push, which sends the request.
        if (answer == 0)
            h.service.replyXml("user_recipes", body);
        else if (answer == 1)
            h.service.replyText("user_recipes", body);
        else if (answer == 2)
            h.service.always("user_recipes", FakeService::status(500));
        else
            h.service.always("user_recipes", FakeService::empty());
        h.service.setHolding(true);

        auto *home = h.push<LoginUserView>(QStringLiteral("LoginUserView"));
        QCOMPARE(home->userLoginLabel(), QStringLiteral("Selamat Datang siti"));
        QVERIFY(home->busyVisible());
        // The page must put a new list in the locator rather than empty the old one. This is
        // checked while the reply is held, so another author's recipes are gone before any answer
        // comes.
        QVERIFY(h.locator()->kuveresArray() != stale);
        QCOMPARE(h.locator()->kuveresArray()->count(), 0);
        QVERIFY(h.service.waitForRequests(1));
        QCOMPARE(h.service.targets(), QList<QByteArray>{"user_recipes?id=42"});

        // Holding is switched off before the release, so that a request arriving afterwards is
        // answered too and does not stay held.
        h.service.setHolding(false);
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return home->busyVisible() == busyAfter && h.popupMessages() == popups; }));
        // In the "empty reply" row the awaited state, busy and no pop-up, is already true before
        // the reply, so the wait above ends at once. The pause lets a late change happen, and the
        // checks are then made again.
        QTest::qWait(50);
        QCOMPARE(h.popupMessages(), popups);
        QCOMPARE(home->busyVisible(), busyAfter);
        ObservableList *list = h.locator()->kuveresArray();
        QCOMPARE(list->count(), rows);
        if (rows > 0) {
            const auto *first = list->objectAt<KuveroesVO>(0);
            QCOMPARE(first->kuveroId(), 10);
            QCOMPARE(first->kuveroName(), QStringLiteral("Recipe 10"));
            QCOMPARE(first->kuveroDescription(), QStringLiteral("About Recipe 10"));
            QCOMPARE(first->kuveroServing(), QStringLiteral("4 orang"));
            QCOMPARE(first->userName(), QStringLiteral("chef"));
            QCOMPARE(first->imageURL(), QStringLiteral("picture/image/10/thumb/p10.jpg"));
            QCOMPARE(first->pictureId(), 10);
            // Day 00 is no calendar day, so this value only survives if the field is kept as text;
            // a QDate made from it would be invalid.
            QCOMPARE(first->createdOn(), QStringLiteral("2010-05-00"));
        }
    }

    // An author-link tap reaches the list too and must not open the recipe;
    // the next plain tap does. Back from the recipe, the list is fetched anew.
    void rowTap()
    {
        AppHarness h;
        signIn(h, 42, QStringLiteral("siti"));
        h.service.replyXml("user_recipes", Xml::recipes(3, 10));
        auto *home = h.push<LoginUserView>(QStringLiteral("LoginUserView"));
        QVERIFY(h.waitFor([&] { return h.locator()->kuveresArray()->count() == 3; }));

        // Stands in for the author-link tap. The flag works once: the next row click is swallowed
        // and clears it.
        h.locator()->setPushViewCheck(true);
        home->userRecipes_clickHandler(1);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginUserView"}));
        QVERIFY(!h.locator()->pushViewCheck());
        // Still -1, no row chosen: the swallowed click must not leave its row number behind.
        QCOMPARE(h.locator()->userRecipesArrayIndex(), -1);

        // A different row from the swallowed one, so an index of 2 can only come from this click.
        home->userRecipes_clickHandler(2);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginUserView", "UserRecipeDetailView"}));
        QCOMPARE(h.locator()->userRecipesArrayIndex(), 2);

        const int before = h.service.requestCount();
        // Has to replace the old reply before the pop, because the page asks again as soon as it
        // is back on top.
        h.service.replyXml("user_recipes", Xml::recipes(2, 10)); // one was deleted meanwhile
        h.stack()->popView();
        QVERIFY(h.waitFor([&] {
            // Counts this one target, since the recipe view may have sent requests of its own. Two
            // rows can only come from the second reply, as the first had three.
            return h.service.targets().count("user_recipes?id=42") == 2 && h.locator()->kuveresArray()->count() == 2;
        }));
        QVERIFY(h.service.requestCount() > before);
    }

    void signOut()
    {
        AppHarness h;
        signIn(h, 42, QStringLiteral("siti"));
        // A key that signIn does not write: sign-out must empty the whole store, not just the
        // login's keys.
        h.settings.values.insert(QStringLiteral("other"), QStringLiteral("x"));
        h.service.setHolding(true);
        auto *home = h.push<LoginUserView>(QStringLiteral("LoginUserView"));
        UserVO *user = h.locator()->currentUser();

        home->logoutButton_clickHandler();
        // Home at once, without waiting for the network's sign-out.
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
        QVERIFY(h.settings.values.isEmpty());
        // Only the store is cleared; the locator keeps the very same user object.
        QCOMPARE(h.locator()->currentUser(), user);

        const QString dialog = MyKuveroUrlConstant::socialDialogUrl();
        // This address travels as a parameter inside another address, so its reserved characters
        // must be encoded: "://" becomes "%3A%2F%2F". The check below makes sure that the expected
        // value is itself encoded.
        const QString next = QString::fromLatin1(QUrl::toPercentEncoding(dialog + "connect/login_success.html"));
        QVERIFY(!next.contains(QLatin1Char('/')) && !next.contains(QLatin1Char(':')));
        const QString redirect = dialog + "dialog/permissions.request?app_id=" + MyKuveroUrlConstant::socialAppId()
            + "&display=touch&next=" + next + "&type=user_agent&perms=publish_stream&fbconnect=1";
        // The order counts as well: automatic login is switched off before the logout is sent. The
        // address is compared as a whole, so its parameters must keep their order.
        QCOMPARE(h.social.calls, (QStringList{"disableAutoLogin", "logout " + redirect}));
        AppHarness::settle(); // the sign-out's late callback finds nothing to do
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
    }

    void signOutThatCannotClearTheStore()
    {
        AppHarness h;
        signIn(h, 42, QStringLiteral("siti"));
        auto *home = h.push<LoginUserView>(QStringLiteral("LoginUserView"));
        // Set after the page is open and just before the logout, so clearing the store is what
        // fails. The user must still land on home.
        h.settings.writable = false;
        home->logoutButton_clickHandler();
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
        // No recipe reply is registered in this test, so the message is looked for among whatever
        // pop-ups are open.
        QVERIFY(h.popupMessages().contains(QStringLiteral(
            "Your sign-in could not be removed from this device, so it may come back the next time you open the app.")));
    }

    void createRecipeButton()
    {
        AppHarness h;
        signIn(h, 42, QStringLiteral("siti"));
        h.push<LoginUserView>(QStringLiteral("LoginUserView"))->createRecipeButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginUserView", "CreateRecipeView"}));
    }
};

QTEST_MAIN(UserHomeTest)
#include "tst_userhome.moc"
