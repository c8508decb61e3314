/*
 * Drives the login page through AppHarness, whose scripted service and social client stand in for
 * the network, and checks what the page shows, what it sends, which views are stacked and what is
 * stored. Each test builds its own harness, sets up the replies and any social session, opens the
 * page and then calls the click handlers directly. Results are read only after a wait, since
 * requests and replies pass through the event loop. A successful sign-in shows as a third view,
 * LoginUserView, above NewHomeView and LoginPageView; a failed one leaves two.
 */
#include <QtTest>

#include "AppHarness.h"
#include "common/MyKuveroUrlConstant.h"
#include "components/TextInputHint.h"
#include "platform/SocialWebView.h"
#include "views/accounts/LoginPageView.h"
#include "vo/UserVO.h"

namespace {
// Full verify_user reply. serviceSignIn compares its elements one by one with the current user, so
// a change here must be repeated there. Its id and login also turn up in the stored settings and
// in the user_recipes request.
const QByteArray kServiceUser
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<user><id type=\"integer\">42</id><login>siti</login>"
      "<crypted-password>9f8e7d6c5b4a</crypted-password><email>siti@example.com</email><job>Guru</job>"
      "<location>Ipoh</location><birthday>1987-03-05</birthday><membership>free</membership>"
      "<created-at>2010-04-01T10:00:00Z</created-at></user>";
// The social reply carries its id in user_id where the service reply uses id, and both must end up
// as the user's id. Its login, aminah_s, differs from the display names the tests send, so a
// stored "aminah_s" can only have come from this reply.
const QByteArray kSocialUser
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<user><user_id>77</user_id><email>aminah@fb.example</email>"
      "<login>aminah_s</login></user>";

// The page lands on top of NewHomeView, which is why the tests wait for a count of three views
// after a sign-in.
LoginPageView *openLoginPage(AppHarness &h)
{
    auto *page = h.push<LoginPageView>(QStringLiteral("LoginPageView"));
    AppHarness::settle(); // the fields show their hints after the first pass
    return page;
}

// Types into a field as the user does: focus in, text, focus out.
void type(TextInputHint *field, const QString &text)
{
    // Focus comes before the text, so whatever the field does with its hint on focus is over by
    // the time the text is set, and focusOut then sees the final text.
    field->focusIn();
    field->setText(text);
    field->focusOut();
}

using Values = QMap<QString, QString>;
} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row, with a new harness each time.
class LoginTest : public QObject
{
    Q_OBJECT

private slots:
    // The user name is checked first: with both fields unfilled, only its message appears. A text
    // equal to the hint counts as no text.
    void checksRunInOrder_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");

        // "<hint>" leaves the field as it starts, showing its hint.
        QTest::newRow("both untouched") << "<hint>" << "<hint>" << "Please enter Username";
        QTest::newRow("both empty") << "" << "" << "Please enter Username";
        // The password is good here, so the message can only come from the name. In the three
        // password rows below it is the other way round: "siti" passes and the password stops the
        // sign-in.
        QTest::newRow("name typed as its hint") << "Username" << "rahsia" << "Please enter Username";
        QTest::newRow("password untouched") << "siti" << "<hint>" << "Please Enter Password";
        QTest::newRow("password emptied") << "siti" << "" << "Please Enter Password";
        QTest::newRow("password typed as its hint") << "siti" << "Password" << "Please Enter Password";
    }

    void checksRunInOrder()
    {
        QFETCH(QString, userName);
        QFETCH(QString, password);
        QFETCH(QString, message);
        AppHarness h;
        LoginPageView *page = openLoginPage(h);
        // Makes sure that both fields really hold their hints, since the "<hint>" rows rely on it
        // and leave the fields alone.
        QCOMPARE(page->userNameTextInput()->text(), QStringLiteral("Username"));
        QCOMPARE(page->passwordTextInput()->text(), QStringLiteral("Password"));
        if (userName != QLatin1String("<hint>"))
            type(page->userNameTextInput(), userName);
        // The password is set without focus events, so the emptied text reaches the check exactly
        // as given.
        if (password != QLatin1String("<hint>"))
            page->passwordTextInput()->setText(password);

        page->appLogin_clickHandler();
        QCOMPARE(page->faultLabel(), message);
        QVERIFY(!page->busyVisible());
        // There is no event to wait for when nothing should be sent. The pause gives a wrongly
        // sent request time to arrive before the count is taken.
        QTest::qWait(100);
        QCOMPARE(h.service.requestCount(), 0);
    }

    // Both texts go out percent-encoded, as typed; the label keeps the last error.
    void passedChecksSendVerifyUser()
    {
        AppHarness h;
        // The reply is held back so that the busy state and the label can be read while the
        // request is still open.
        h.service.setHolding(true);
        LoginPageView *page = openLoginPage(h);
        type(page->userNameTextInput(), QStringLiteral("siti"));
        // Fails on purpose to put a message in the label. The later, valid click must leave that
        // message there, as the last comparison checks.
        page->appLogin_clickHandler();
        QCOMPARE(page->faultLabel(), QStringLiteral("Please Enter Password"));
        type(page->userNameTextInput(), QStringLiteral("siti & co"));
        type(page->passwordTextInput(), QStringLiteral("ra hsia/1?"));
        page->appLogin_clickHandler();
        QVERIFY(page->busyVisible());
        QVERIFY(h.service.waitForRequests(1));
        // An unencoded "&" in "siti & co" would end the login value early and start a new key. As
        // sent, the space is %20 and "&" is %26, while the "/" and "?" of the password become %2F
        // and %3F.
        QCOMPARE(h.service.targets(),
                 QList<QByteArray>{"verify_user?login=siti%20%26%20co&password=ra%20hsia%2F1%3F"});
        QCOMPARE(page->faultLabel(), QStringLiteral("Please Enter Password"));
    }

    // Pressed again (button, then Enter on the password) before the reply:
    // one verify_user, one user home.
    void signInActsOncePerReply()
    {
        AppHarness h;
        h.service.replyXml("verify_user", kServiceUser);
        h.service.setHolding(true);
        LoginPageView *page = openLoginPage(h);
        type(page->userNameTextInput(), QStringLiteral("siti"));
        type(page->passwordTextInput(), QStringLiteral("rahsia"));
        page->appLogin_clickHandler();
        page->appLogin_clickHandler();
        QVERIFY(h.service.waitForRequests(1));
        // The first request has arrived; this pause lets a second one show up if the page sent it.
        QTest::qWait(50);
        QCOMPARE(h.service.targets("verify_user").size(), 1);
        // Holding is switched off before the release, so that requests the user home sends after
        // the sign-in are not held in their turn.
        h.service.setHolding(false);
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        // The wait above ends as soon as there are three views. A second user home would come a
        // little later, so the list is compared only after this pause.
        QTest::qWait(50);
        h.settle();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginPageView", "LoginUserView"}));
    }

    // Follows one sign-in from end to end: the reply fills the current user, the settings take
    // what is needed to remember it, and the user home asks for that user's recipes.
    void serviceSignIn()
    {
        AppHarness h;
        h.service.replyXml("verify_user", kServiceUser);
        h.service.replyXml("user_recipes", "<recipes/>"); // no fault of the user home's own to race the check
        LoginPageView *page = openLoginPage(h);
        type(page->userNameTextInput(), QStringLiteral("siti"));
        type(page->passwordTextInput(), QStringLiteral("rahsia"));
        page->appLogin_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginPageView", "LoginUserView"}));

        const UserVO *user = h.locator()->currentUser();
        // The id arrives as the text "42", is held as a number and goes back to text for the
        // settings and the next request.
        QCOMPARE(user->userId(), 42);
        QCOMPARE(user->userLogin(), QStringLiteral("siti"));
        QCOMPARE(user->email(), QStringLiteral("siti@example.com"));
        QCOMPARE(user->password(), QStringLiteral("9f8e7d6c5b4a")); // the digest, in memory only
        QCOMPARE(user->job(), QStringLiteral("Guru"));
        QCOMPARE(user->location(), QStringLiteral("Ipoh"));
        QCOMPARE(user->birthday(), QStringLiteral("1987-03-05"));
        QCOMPARE(user->membership(), QStringLiteral("free"));
        QCOMPARE(user->createdOn(), QStringLiteral("2010-04-01T10:00:00Z"));

        // Exactly the three keys: neither the typed password nor the digest.
        QCOMPARE(h.settings.values, (Values{{"email", "siti@example.com"}, {"userid", "42"}, {"userlogin", "siti"}}));
        // The first request is verify_user and the second comes from the user home, so last() is
        // only meaningful once two have arrived.
        QVERIFY(h.service.waitForRequests(2));
        QCOMPARE(h.service.targets().last(), QByteArray("user_recipes?id=42"));
        QVERIFY(h.popupMessages().isEmpty());
    }

    // A refusal empties both fields; a failed request only the password (and
    // the label). Neither signs anyone in.
    void refusalAgainstFault_data()
    {
        // The value 3 is used too: it falls through to the last branch of the test and sends the
        // body as an XML document.
        QTest::addColumn<int>("answer"); // 0 text, 1 status 500, 2 connection closed
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("userNameAfter");
        QTest::addColumn<QString>("faultLabelAfter");

        const QString fault = QStringLiteral("Error sending login data please check your Internet Connection");
        // Only this row keeps "Please Enter Password" in the label. The test puts it there with an
        // early click, which is how a refusal that leaves the label alone is told from a fault
        // that clears it.
        QTest::newRow("refused") << 0 << QByteArray("Invalid username or password")
                                 << "Invalid Username or Password !" << "" << "Please Enter Password";
        QTest::newRow("http error") << 1 << QByteArray() << fault << "siti" << "";
        QTest::newRow("connection lost") << 2 << QByteArray() << fault << "siti" << "";
        // Neither the exact refusal nor an account: nobody may be signed in.
        QTest::newRow("other text") << 0 << QByteArray("invalid username or password") << fault << "siti" << "";
        QTest::newRow("other document") << 3 << QByteArray("<error>busy</error>") << fault << "siti" << "";
    }

    void refusalAgainstFault()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, body);
        QFETCH(QString, popup);
        QFETCH(QString, userNameAfter);
        QFETCH(QString, faultLabelAfter);
        AppHarness h;
        if (answer == 0)
            h.service.replyText("verify_user", body);
        else if (answer == 1)
            h.service.always("verify_user", FakeService::status(500));
        else if (answer == 2)
            h.service.always("verify_user", FakeService::closeMidReply());
        else
            h.service.replyXml("verify_user", body);
        LoginPageView *page = openLoginPage(h);
        type(page->userNameTextInput(), QStringLiteral("siti"));
        // Clicked while the password is still missing, so nothing is sent; the request comes from
        // the second click.
        page->appLogin_clickHandler(); // leaves "Please Enter Password" in the label
        type(page->passwordTextInput(), QStringLiteral("salah"));
        page->appLogin_clickHandler();

        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        QCOMPARE(h.popupMessages(), QStringList{popup});
        // The success pop-up of the registration test carries "close" here and its view goes away
        // on OK. This one carries nothing, as the login page must stay.
        QCOMPARE(AlertPopUp::openPopUps().last()->navClose(), QString());
        QCOMPARE(page->userNameTextInput()->text(), userNameAfter);
        // QString() is null, but Qt compares null and empty strings as equal, so this only asks
        // for an empty field.
        QCOMPARE(page->passwordTextInput()->text(), QString());
        QCOMPARE(page->faultLabel(), faultLabelAfter);
        QVERIFY(!page->busyVisible());
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginPageView"}));
        QVERIFY(h.settings.values.isEmpty());
    }

    // Nobody signed in at the network: the page opens a sign-in web view 90
    // below the top, window-sized, and asks for the permission list.
    void socialSignInThroughWebView()
    {
        AppHarness h;
        h.service.replyXml("fb_connect_xml", kSocialUser);
        // Results are taken in the order they are queued. One click therefore leads to two login
        // calls: the empty result ends the first, the page tries again, and the second brings the
        // member.
        h.social.loginResults.enqueue({}); // the first sign-in is cancelled
        h.social.loginResults.enqueue(FakeSocialClient::member("100004", "aminah@fb.example", "Aminah Sulaiman"));
        h.social.token = QStringLiteral("t0k3n-of-aminah");
        LoginPageView *page = openLoginPage(h);
        // The spy is set before the click so that no insertion is missed. It counts web views that
        // were opened, including those already gone by the time of the check.
        QSignalSpy opened(h.stack()->webViews(), &QAbstractItemModel::rowsInserted);
        page->facebookLoginButton_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));

        QCOMPARE(h.social.calls,
                 (QStringList{"init " + MyKuveroUrlConstant::socialAppId(), "login", "login"}));
        // The comparison above uses the same constant on both sides and would also hold for an
        // empty id, so its length is checked separately.
        QCOMPARE(MyKuveroUrlConstant::socialAppId().size(), 15);
        // Lists compare element by element, so the order of the permissions matters as well as
        // their names.
        QCOMPARE(h.social.lastPermissions, (QStringList{"user_birthday", "read_stream", "publish_stream",
                                                        "user_about_me", "email"}));
        QCOMPARE(h.social.loginWebViews.size(), 2);
        QCOMPARE(opened.count(), 2); // a new web view after the cancel
        // The address begins with "?&", and that is part of the expected text. The values come
        // from the network's member record, with "@" sent as %40 and the space in the name as %20.
        QCOMPARE(h.service.targets(), QList<QByteArray>{
            "fb_connect_xml?&fb_user_id=100004&email=aminah%40fb.example&username=Aminah%20Sulaiman"});
        // The network's token goes along as the proof, in a header, never in the address.
        QCOMPARE(h.service.lastRequest().headers.value("authorization"), QByteArray("Bearer t0k3n-of-aminah"));
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginPageView", "LoginUserView"}));
        QCOMPARE(h.locator()->currentUser()->userId(), 77);
        QCOMPARE(h.locator()->currentUser()->userLogin(), QStringLiteral("aminah_s"));
        QCOMPARE(h.locator()->currentUser()->email(), QStringLiteral("aminah@fb.example"));
        QCOMPARE(h.settings.values,
                 (Values{{"email", "aminah@fb.example"}, {"userid", "77"}, {"userlogin", "aminah_s"}}));
        // Pending events run first, so that web views whose removal is still queued are gone
        // before they are counted.
        AppHarness::settle();
        QCOMPARE(h.stack()->webViews()->count(), 0); // no sign-in page left over the window
    }

    // The service refusing in words is not a lost connection: its reason
    // shows in the form's label and both fields stay.
    void refusalInWordsShowsOnTheForm()
    {
        AppHarness h;
        h.service.always("verify_user", FakeService::refusal(400, "The password may have up to 128 characters"));
        LoginPageView *page = openLoginPage(h);
        type(page->userNameTextInput(), QStringLiteral("siti"));
        type(page->passwordTextInput(), QStringLiteral("salah"));
        page->appLogin_clickHandler();
        // The label is the only thing that changes on this path, so it is what the test waits for.
        // It starts empty because no failed click came before.
        QVERIFY(h.waitFor([&] { return !page->faultLabel().isEmpty(); }));
        QCOMPARE(page->faultLabel(), QStringLiteral("The password may have up to 128 characters"));
        // Gives a pop-up that follows the label time to open before the test says there is none.
        h.settle();
        QVERIFY(h.popupMessages().isEmpty());
        QCOMPARE(page->userNameTextInput()->text(), QStringLiteral("siti"));
        QCOMPARE(page->passwordTextInput()->text(), QStringLiteral("salah"));
        QVERIFY(!page->busyVisible());
    }

    // A store that cannot keep the sign-in: signed in for this run, and told so.
    void signInThatCannotBeSaved_data()
    {
        QTest::addColumn<bool>("social");
        QTest::newRow("service") << false;
        QTest::newRow("social") << true;
    }
    void signInThatCannotBeSaved()
    {
        QFETCH(bool, social);
        AppHarness h;
        // Must be set before the sign-in, which tries to store its keys as soon as the reply is
        // in.
        h.settings.writable = false;
        h.service.replyXml("verify_user", kServiceUser);
        h.service.replyXml("fb_connect_xml", kSocialUser);
        // With a session already present the social row needs no web view. Both replies are
        // scripted for both rows, and the row's flag only picks which button is used.
        h.social.session = FakeSocialClient::member("100004", "aminah@fb.example", "Aminah");
        LoginPageView *page = openLoginPage(h);
        if (social) {
            page->facebookLoginButton_clickHandler();
        } else {
            type(page->userNameTextInput(), QStringLiteral("siti"));
            type(page->passwordTextInput(), QStringLiteral("rahsia"));
            page->appLogin_clickHandler();
        }
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        QCOMPARE(h.kinds().last(), QStringLiteral("LoginUserView"));
        // Looks for the message among the pop-ups instead of expecting it alone: user_recipes has
        // no scripted reply here, so the user home may add a fault of its own.
        QVERIFY(h.popupMessages().contains(QStringLiteral(
            "Your sign-in could not be saved on this device. You will need to sign in again the next time you open "
            "the app.")));
        QVERIFY(h.settings.values.isEmpty());
    }

    void webViewViewport()
    {
        AppHarness h;
        h.social.holdLogin = true; // the user is still on the sign-in page
        h.stack()->setScreenWidth(360);
        h.stack()->setScreenHeight(640);
        LoginPageView *page = openLoginPage(h);
        page->facebookLoginButton_clickHandler();
        QVERIFY(h.waitFor([&] { return page->facebookWebView() != nullptr; }));
        // The web view starts 90 below the top and takes the rest of the window: 640 - 90 = 550
        // high, at the full width of 360.
        QCOMPARE(page->facebookWebView()->viewport(), QRect(0, 90, 360, 550));
        QCOMPARE(h.stack()->webViews()->count(), 1);
    }

    // Already signed in at the network: straight to the service, no web view.
    void socialSignInWithoutWebView()
    {
        AppHarness h;
        h.service.replyXml("fb_connect_xml", kSocialUser);
        h.social.session = FakeSocialClient::member("100004", "aminah@fb.example", "Aminah");
        LoginPageView *page = openLoginPage(h);
        page->facebookLoginButton_clickHandler();
        QVERIFY(h.waitFor([&] { return h.kinds().size() == 3; }));
        // A single init and no login call: the session that init finds is enough to go on to the
        // service.
        QCOMPARE(h.social.calls, QStringList{"init " + MyKuveroUrlConstant::socialAppId()});
        QVERIFY(h.social.loginWebViews.isEmpty());
        QCOMPARE(h.service.targets(),
                 QList<QByteArray>{"fb_connect_xml?&fb_user_id=100004&email=aminah%40fb.example&username=Aminah"});
        QCOMPARE(h.settings.values.value("userid"), QStringLiteral("77"));
    }

    void socialSignInFailures_data()
    {
        QTest::addColumn<bool>("fault");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("popups");

        // Only a failed request is reported. The other two rows get an answer without a usable
        // account, and the page stays where it is without a pop-up.
        QTest::newRow("fault") << true << QByteArray()
                               << QStringList{"Error sending login request, please check your internet connectivity!"};
        QTest::newRow("bare text") << false << QByteArray("No user") << QStringList{};
        QTest::newRow("user without children") << false << QByteArray("<user></user>") << QStringList{};
    }

    void socialSignInFailures()
    {
        QFETCH(bool, fault);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, popups);
        AppHarness h;
        if (fault)
            h.service.always("fb_connect_xml", FakeService::status(500));
        else
            h.service.replyXml("fb_connect_xml", body);
        h.social.session = FakeSocialClient::member("100004", "aminah@fb.example", "Aminah");
        LoginPageView *page = openLoginPage(h);
        page->facebookLoginButton_clickHandler();
        QVERIFY(h.service.waitForRequests(1));
        // Two of the rows leave no visible trace to wait for, so the reply simply gets time to be
        // handled before the checks.
        QTest::qWait(100);
        QCOMPARE(h.popupMessages(), popups);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginPageView"}));
        QVERIFY(h.settings.values.isEmpty());
    }

    // A sign-in result without the network's user record does nothing further.
    void signInResultWithoutUser()
    {
        AppHarness h;
        // The session has a token but no user record, so there is nothing to send to the service.
        // The page must neither call it nor start a login, which would be a second entry in calls.
        h.social.session = {{QStringLiteral("accessToken"), QStringLiteral("t")}};
        LoginPageView *page = openLoginPage(h);
        page->facebookLoginButton_clickHandler();
        QVERIFY(h.waitFor([&] { return !h.social.calls.isEmpty(); }));
        QTest::qWait(100);
        QCOMPARE(h.social.calls.size(), 1);
        QCOMPARE(h.service.requestCount(), 0);
    }

    void backButton_data()
    {
        QTest::addColumn<bool>("socialSignIn");
        QTest::newRow("during a social sign-in") << true;
        QTest::newRow("without one") << false;
    }

    void backButton()
    {
        QFETCH(bool, socialSignIn);
        AppHarness h;
        // Keeps the sign-in unfinished, so the web view is still open when the back button is
        // pressed.
        h.social.holdLogin = true;
        LoginPageView *page = openLoginPage(h);
        // QPointer turns null when its object is destroyed. In the row without a social sign-in it
        // is null from the start, so the last check says something only about the other row.
        QPointer<SocialWebView> webView;
        if (socialSignIn) {
            page->facebookLoginButton_clickHandler();
            QVERIFY(h.waitFor([&] { return page->facebookWebView() != nullptr; }));
            webView = page->facebookWebView();
        }
        // Nothing waits between this call and the checks, so the page and its web view must be
        // gone when the handler returns. A deletion left to the event loop would fail the last
        // check.
        page->loginPageBackButton_clickHandler();
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
        QCOMPARE(h.stack()->webViews()->count(), 0);
        QVERIFY(webView.isNull());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included below it.
QTEST_MAIN(LoginTest)
#include "tst_login.moc"
