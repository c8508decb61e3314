/*
 * Follows the share button from the tap to the network post, first with a scripted fake client and
 * then with WebSocialClient talking to a local fake service. A share runs init, a sign-in if there
 * is no session, the post to /me/feed and a read of /me/statuses; only after that does the success
 * popup appear. Signing in happens in a web view that the stack holds and the screen points to,
 * and the tests either script its outcome or report page addresses to it. Tests of the real client
 * install it globally and put the fake back before they end.
 */
#include <QtTest>

#include "DetailFixture.h"
#include "platform/SocialWebView.h"
#include "platform/WebSocialClient.h"
#include "views/recipe/RecipeDetailView.h"

using namespace Detail;

namespace {
// Start of the fake client's log entry for a post; the shared address follows directly after it.
const QString kLink = QStringLiteral("api /me/feed POST link=");

QStringList apiCalls(const FakeSocialClient &social)
{
    // Keeps only the log entries that begin with api, init or login, in call order, so whole
    // sequences can be compared without other entries in between.
    return social.calls.filter(QRegularExpression(QStringLiteral("^(api|init|login)")));
}

FakeService::Answer json(const QByteArray &body, int status = 200)
{
    // Takes the XML answer as a base and then overrides content type and status, so error replies
    // can carry a JSON body as well.
    FakeService::Answer a = FakeService::xml(body);
    a.contentType = "application/json";
    a.status = status;
    return a;
}
} // namespace

class ShareTest : public QObject
{
    Q_OBJECT

    RecipeDetailView *openRecipe(AppHarness &h, const QString &kind = QStringLiteral("SearchedRecipeDetailView"))
    {
        h.service.setHolding(true); // the details reply plays no part here
        open(h.locator(), kind, {recipe(77, QStringLiteral("Nasi Kerabu"))}, 0);
        return h.push<RecipeDetailView>(kind);
    }

    // A member already signed in at the network, whose post and status read succeed.
    static void signedInAndPosting(AppHarness &h)
    {
        // With a session present, init already yields the member and no login call is made.
        h.social.session = FakeSocialClient::member(QStringLiteral("1001"), QStringLiteral("a@b.c"), QStringLiteral("Aminah"));
        h.social.apiResults.insert(QStringLiteral("/me/feed"), {{QStringLiteral("id"), QStringLiteral("1001_5")}});
        h.social.apiResults.insert(QStringLiteral("/me/statuses"), {{QStringLiteral("data"), QVariantList{1}}});
    }

private slots:
    void signedInMemberPostsAtOnce()
    {
        AppHarness h;
        signedInAndPosting(h);
        RecipeDetailView *screen = openRecipe(h);
        screen->fShare_clickHandler();
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));

        QCOMPARE(h.popupMessages(), QStringList{"Kuvero berkongsi berjaya!"});
        // The order matters: the status read comes after the post, and the missing login entry
        // shows that the existing session was used.
        QCOMPARE(apiCalls(h.social), (QStringList{QStringLiteral("init 162784340410725"),
                                                   kLink + h.service.baseUrl() + QStringLiteral("top/detail/77"),
                                                   QStringLiteral("api /me/statuses")}));
        QCOMPARE(h.stack()->webViews()->count(), 0);
        QVERIFY(!screen->facebookWebView());
    }

    void aDoubleTapPostsOnce()
    {
        AppHarness h;
        signedInAndPosting(h);
        RecipeDetailView *screen = openRecipe(h);
        screen->fShare_clickHandler();
        // The second tap comes before the event loop has run again, so the first share is still
        // under way and the tap must be ignored.
        screen->fShare_clickHandler();
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        QCOMPARE(h.social.calls.filter(QStringLiteral("/me/feed")).size(), 1);
        QCOMPARE(h.popupMessages(), QStringList{"Kuvero berkongsi berjaya!"});

        // Once the post has ended, sharing again is the user's choice.
        screen->fShare_clickHandler();
        QVERIFY(h.waitFor([&] { return h.popupMessages().size() == 2; }));
        QCOMPARE(h.social.calls.filter(QStringLiteral("/me/feed")).size(), 2);
    }

    void anEmptySignInResultOpensANewSignInPage()
    {
        AppHarness h;
        // Sign-in results are used up in order: the empty one makes the screen open a second page
        // and ask again, and the member after it lets the share go on.
        h.social.loginResults.enqueue({}); // cancelled
        h.social.loginResults.enqueue(FakeSocialClient::member(QStringLiteral("1"), QStringLiteral("e"), QStringLiteral("n")));
        h.social.apiResults.insert(QStringLiteral("/me/feed"), {{QStringLiteral("id"), 1}});
        h.social.apiResults.insert(QStringLiteral("/me/statuses"), {{QStringLiteral("data"), 1}});
        h.stack()->setScreenWidth(360);
        h.stack()->setScreenHeight(640);
        RecipeDetailView *screen = openRecipe(h);
        QSignalSpy made(h.stack()->webViews(), &QAbstractItemModel::rowsInserted);
        screen->fShare_clickHandler();
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));

        // Only the sign-in part is compared here. One init is followed by two login calls, so the
        // retry does not start over from init.
        QCOMPARE(apiCalls(h.social).mid(0, 3), (QStringList{"init 162784340410725", "login", "login"}));
        QCOMPARE(h.social.lastPermissions, SocialClient::permissions());
        QCOMPARE(h.social.loginWebViews.size(), 2);
        // Two web views were made (the first may be freed, its address reused).
        QCOMPARE(made.count(), 2);
        // Only the latest web view is held; the earlier one is gone.
        QCOMPARE(h.stack()->webViews()->count(), 1);
        QCOMPARE(screen->facebookWebView(), h.social.loginWebViews.at(1));
        // The web view leaves the top 40 free and fills the rest: full width 360 and height 640 -
        // 40 = 600.
        QCOMPARE(screen->facebookWebView()->viewport(), QRect(0, 40, 360, 600));
        QCOMPARE(h.popupMessages(), QStringList{"Kuvero berkongsi berjaya!"});
    }

    void aFailedPostOrStatusReadShowsNothing_data()
    {
        QTest::addColumn<bool>("posted");
        QTest::newRow("post fails") << false;
        QTest::newRow("status read fails") << true;
    }
    void aFailedPostOrStatusReadShowsNothing()
    {
        QFETCH(bool, posted);
        AppHarness h;
        h.social.session = FakeSocialClient::member(QStringLiteral("1"), QStringLiteral("e"), QStringLiteral("n"));
        // A path without a scripted result counts as failed, so leaving this out makes the post
        // itself fail.
        if (posted)
            h.social.apiResults.insert(QStringLiteral("/me/feed"), {{QStringLiteral("id"), 1}});
        RecipeDetailView *screen = openRecipe(h);
        screen->fShare_clickHandler();
        // A failed share ends without a visible sign to wait for, hence the fixed pause before
        // checking that nothing appeared.
        QTest::qWait(100);
        // The status read is tried only after a successful post: once when the post worked, not at
        // all otherwise.
        QCOMPARE(h.social.calls.filter(QStringLiteral("/me/statuses")).size(), posted ? 1 : 0);
        QVERIFY(h.popupMessages().isEmpty());
    }

    void backDuringSignIn_data()
    {
        addKinds();
        for (const QString &kind : kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void backDuringSignIn()
    {
        QFETCH(QString, kind);
        AppHarness h;
        h.social.holdLogin = true; // the user is still on the sign-in page
        h.stack()->pushView(QStringLiteral("FaqView"));
        RecipeDetailView *screen = openRecipe(h, kind);
        screen->fShare_clickHandler();
        QVERIFY(h.waitFor([&] { return screen->facebookWebView() != nullptr; }));
        QPointer<SocialWebView> webView(screen->facebookWebView());
        QCOMPARE(h.stack()->webViews()->count(), 1);

        screen->kuveroDetailPageBackButton_clickHandler();
        // Checked straight after the handler, without running the event loop, so back has to
        // destroy the web view at once and not by a deferred delete.
        QVERIFY(webView.isNull());
        QCOMPARE(h.stack()->webViews()->count(), 0);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "FaqView"}));
        // With a web view open, back leaves the shared index alone.
        QCOMPARE(indexFor(h.locator(), kind), 0);
    }

    // The real client against the network stand-in, scripted on loopback.
    void realClientSignsInPostsAndReadsStatuses()
    {
        AppHarness h;
        WebSocialClient client;
        // From here on the screen shares through this client instead of the harness's fake.
        Platform::setSocialClient(&client);
        h.service.replyXml("fetch_details", detailXml(77, {}, {}));
        h.service.always("social/graph/me", json(R"({"id":"1001","email":"aminah@demo.example","name":"Aminah"})"));
        h.service.always("social/graph/me/feed", json(R"({"id":"1001_9"})"));
        h.service.always("social/graph/me/statuses", json(R"({"data":[{"id":"1001_9"}]})"));
        open(h.locator(), QStringLiteral("LatestRecipeDetailView"), {recipe(77, QStringLiteral("Nasi Kerabu"))}, 0);
        auto *screen = h.push<RecipeDetailView>(QStringLiteral("LatestRecipeDetailView"));
        // Waiting for the details fetch fixes its place as request 0, so the social requests
        // further down start at index 1.
        QVERIFY(h.service.waitForRequests(1));

        screen->fShare_clickHandler();
        QVERIFY(h.waitFor([&] { return screen->facebookWebView() != nullptr; }));
        SocialWebView *webView = screen->facebookWebView();
        const QString dialog = h.service.baseUrl() + QStringLiteral("social/www/");
        // The address is compared in encoded form, because the redirect address is itself a
        // parameter: its colons and slashes must be escaped, as must the commas in scope.
        QCOMPARE(webView->url().toEncoded(),
                 (dialog + QStringLiteral("dialog/oauth?client_id=162784340410725&redirect_uri=")).toUtf8()
                     + QUrl::toPercentEncoding(dialog + QStringLiteral("connect/login_success.html"))
                     + "&scope=user_birthday%2Cread_stream%2Cpublish_stream%2Cuser_about_me%2Cemail"
                       "&response_type=token&display=touch");

        // A page elsewhere cannot end the sign-in, even with a token in it.
        webView->reportUrl(QUrl(QStringLiteral("http://evil.example/connect/login_success.html#access_token=X")));
        webView->reportUrl(QUrl(dialog + QStringLiteral("dialog/oauth?client_id=1")));
        QTest::qWait(50);
        // Still only the details fetch: neither address was taken as the end of the sign-in, so no
        // member was looked up.
        QCOMPARE(h.service.requestCount(), 1);
        QVERIFY(webView->isShown());

        // The token arrives percent-encoded in the fragment. %2B stands for a plus sign, so the
        // requests must carry T0k+en; skipping the decoding, or reading the plus as a space, would
        // fail the header check below.
        webView->reportUrl(QUrl(dialog + QStringLiteral("connect/login_success.html#access_token=T0k%2Ben&expires_in=5184000")));
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        QCOMPARE(h.popupMessages(), QStringList{"Kuvero berkongsi berjaya!"});
        QVERIFY(!webView->isShown()); // the ended sign-in page no longer covers the screen

        const QList<FakeService::Request> requests = h.service.requests();
        QCOMPARE(h.service.targets().mid(1),
                 (QList<QByteArray>{"social/graph/me", "social/graph/me/feed", "social/graph/me/statuses"}));
        QCOMPARE(requests.at(2).method, QByteArray("POST"));
        // The link is a form value, so the whole address is escaped inside the body.
        QCOMPARE(requests.at(2).body, "link=" + QUrl::toPercentEncoding(h.service.baseUrl() + QStringLiteral("top/detail/77")));
        // Starts at 1 to skip the details fetch. Each social request must send the token in its
        // header and keep it out of the request target.
        for (int i = 1; i < requests.size(); ++i) {
            QCOMPARE(requests.at(i).headers.value("authorization"), QByteArray("Bearer T0k+en"));
            QVERIFY(!requests.at(i).target.contains("T0k"));
        }

        // Signed in for the rest of the run: the next share needs no sign-in page.
        h.closeAllPopups();
        QVERIFY(client.isSignedIn());
        screen->fShare_clickHandler();
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        // One details fetch, three requests for the first share (me, feed, statuses) and two for
        // the second (feed, statuses) make 6. The member is not looked up again.
        QCOMPARE(h.service.requestCount(), 6);
        // The same web view as before, so no new sign-in page was made.
        QCOMPARE(screen->facebookWebView(), webView);
        // client is a local declared after h and so dies first; the fake has to be back in place
        // before that.
        Platform::setSocialClient(&h.social);
    }

    // The network turns the token down (it restarted, or the token expired):
    // the token goes, and the next share signs in again. Any other refusal
    // keeps it.
    void rejectedTokenIsDropped_data()
    {
        QTest::addColumn<FakeService::Answer>("feed");
        QTest::addColumn<bool>("signedInAfter");
        // This row and "bad parameter" share the status 400 and the type OAuthException, so
        // neither of these can decide by itself whether the token goes. Their codes differ, 190
        // against 100.
        QTest::newRow("invalid token")
            << json(R"({"error":{"message":"Invalid OAuth access token.","type":"OAuthException","code":190}})", 400)
            << false;
        // A 401 drops the token even though its body has no error code.
        QTest::newRow("unauthorised") << json(R"({"error":{"message":"Sign in"}})", 401) << false;
        QTest::newRow("bad parameter")
            << json(R"({"error":{"message":"The parameter link must be an http(s) address.","type":"OAuthException","code":100}})", 400)
            << true;
        QTest::newRow("network down") << FakeService::status(500) << true;
    }
    void rejectedTokenIsDropped()
    {
        QFETCH(FakeService::Answer, feed);
        QFETCH(bool, signedInAfter);
        AppHarness h;
        WebSocialClient client;
        Platform::setSocialClient(&client);
        h.service.always("social/graph/me", json(R"({"id":"1001","email":"a@b.c","name":"Aminah"})"));
        h.service.always("social/graph/me/feed", feed);
        QObject context;
        int answers = 0;
        SocialWebView page;
        // Signs in directly on a bare web view, without a screen, so that the share below starts
        // with a token already held.
        client.login(&context, [&](const QVariantMap &, const QVariant &) { ++answers; }, SocialClient::permissions(), &page);
        page.reportUrl(WebSocialClient::redirectUrl().toString() + QStringLiteral("#access_token=old"));
        QVERIFY(h.waitFor([&] { return answers == 1 && client.isSignedIn(); }));

        h.service.replyXml("fetch_details", detailXml(77, {}, {}));
        open(h.locator(), QStringLiteral("LatestRecipeDetailView"), {recipe(77, QStringLiteral("Nasi Kerabu"))}, 0);
        auto *screen = h.push<RecipeDetailView>(QStringLiteral("LatestRecipeDetailView"));
        screen->fShare_clickHandler();
        QVERIFY(h.waitFor([&] { return h.service.targets().contains("social/graph/me/feed"); }));
        // The service has seen the post, but the client may not have handled the answer yet. The
        // pause lets it decide about the token first.
        QTest::qWait(100);
        QVERIFY(h.popupMessages().isEmpty()); // a failed post ends silently
        QCOMPARE(client.isSignedIn(), signedInAfter);
        // The refused post does not open a sign-in page by itself; that waits for the next tap.
        QVERIFY(!screen->facebookWebView());

        screen->fShare_clickHandler();
        if (signedInAfter) {
            // With the token kept, the second tap posts again directly.
            QVERIFY(h.waitFor([&] { return h.service.targets("social/graph/me/feed").size() == 2; }));
            QVERIFY(!screen->facebookWebView());
        } else {
            QVERIFY(h.waitFor([&] { return screen->facebookWebView() != nullptr; }));
            // With the token gone, the second tap stops at the sign-in page, so the feed has still
            // been called only once.
            QCOMPARE(h.service.targets("social/graph/me/feed").size(), 1);
        }
        Platform::setSocialClient(&h.social);
    }

    void realClientCancelAndFailures()
    {
        AppHarness h;
        WebSocialClient client;
        Platform::setSocialClient(&client);
        QObject context;
        QList<QVariantMap> results;
        // Each callback adds one entry, so the size of the list shows how many calls have been
        // answered, and the waits below count it up step by step.
        auto collect = [&](const QVariantMap &result, const QVariant &) { results.append(result); };

        // Nobody signed in: init answers empty, graph calls fail without a request.
        client.init(QStringLiteral("162784340410725"), &context, collect);
        client.api(QStringLiteral("/me/statuses"), &context, collect);
        QVERIFY(h.waitFor([&] { return results.size() == 2; }));
        QVERIFY(results.at(0).isEmpty() && results.at(1).isEmpty());
        QCOMPARE(h.service.requestCount(), 0);

        // Cancelled on the sign-in page.
        SocialWebView cancelled;
        client.login(&context, collect, SocialClient::permissions(), &cancelled);
        // A refusal arrives as an error in the query of the redirect address, with no token in the
        // fragment. It ends the login with an empty result.
        cancelled.reportUrl(WebSocialClient::redirectUrl().toString()
                            + QStringLiteral("?error=access_denied&error_reason=user_denied"));
        QVERIFY(h.waitFor([&] { return results.size() == 3; }));
        QVERIFY(results.last().isEmpty());

        // A token whose member the graph refuses.
        h.service.always("social/graph/me", json(R"({"error":{"message":"Invalid OAuth access token."}})", 400));
        SocialWebView refused;
        client.login(&context, collect, SocialClient::permissions(), &refused);
        refused.reportUrl(WebSocialClient::redirectUrl().toString() + QStringLiteral("#access_token=bad"));
        // Having a token is not enough: login first reads the member from the graph, and a refusal
        // there gives an empty result and no session.
        QVERIFY(h.waitFor([&] { return results.size() == 4; }));
        QVERIFY(results.last().isEmpty());
        QVERIFY(!client.isSignedIn());

        // Signed in, then the sign-out switches off the kept state and forgets the token.
        h.service.always("social/graph/me", json(R"({"id":1001,"email":"a@b.c","name":"A"})"));
        SocialWebView accepted;
        client.login(&context, collect, SocialClient::permissions(), &accepted);
        accepted.reportUrl(WebSocialClient::redirectUrl().toString() + QStringLiteral("#access_token=good&expires_in=9"));
        QVERIFY(h.waitFor([&] { return results.size() == 5; }));
        // The graph sends the id as the number 1001 here, and the client hands it on as a string,
        // so callers see one type either way.
        QCOMPARE(results.last().value(QStringLiteral("user")).toMap().value(QStringLiteral("id")), QVariant("1001"));
        client.disableAutoLogin();
        // The token has not been dropped yet at this point, but with auto login disabled init must
        // already answer as if nobody were signed in.
        client.init(QStringLiteral("162784340410725"), &context, collect);
        QVERIFY(h.waitFor([&] { return results.size() == 6; }));
        QVERIFY(results.last().isEmpty());
        client.logout(&context, collect, QStringLiteral("https://example.invalid/dialog/permissions.request"));
        // Checked before waiting for the callback: the token is forgotten as soon as logout()
        // returns, not when its answer comes.
        QVERIFY(!client.isSignedIn());
        QVERIFY(h.waitFor([&] { return results.size() == 7; }));

        // A web view disposed of mid-sign-in ends it without a callback.
        auto *gone = new SocialWebView;
        client.login(&context, collect, SocialClient::permissions(), gone);
        delete gone;
        // Leaves time for a late callback to show up; the count must stay at 7.
        QTest::qWait(50);
        QCOMPARE(results.size(), 7);
        Platform::setSocialClient(&h.social);
    }
};

QTEST_MAIN(ShareTest)
#include "tst_share.moc"
