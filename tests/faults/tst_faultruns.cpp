/*
 * Drives the app's screens through one long user journey per data row, with the service set to
 * fail or answer badly before start-up. walk_data supplies a mode and a body; walk turns them into
 * a service set-up, then opens screens, fills in forms and submits them. Between steps, settle
 * waits on the shared counters of ServiceRequest, so the next step begins once earlier requests
 * are accounted for. A form still on top after its submit is compared with what was typed, and the
 * closing checks look at the counters once more.
 */
#include <QtTest>

#include "UiHarness.h"
#include "common/MyKuveroUrlConstant.h"
#include "components/TextInputHint.h"
#include "TransferLimitsGuard.h"
#include "service/Network.h"
#include "service/ServiceRequest.h"
#include "views/authoring/CreateRecipeView.h"
#include "views/accounts/LoginPageView.h"
#include "views/browsing/NewHomeView.h"
#include "views/accounts/RegisterNewUserView.h"

// A walk through every screen that talks to the service, against a service
// that fails in one way or answers with hostile bodies. The app must stay
// up, every request must end in exactly one result or fault (or go with its
// screen), and nothing the user typed into a form may be lost.
class FaultRuns : public QObject
{
    Q_OBJECT

private:
    // Requests that are still open make sent larger than the sum: 12 sent with 9 faults and 2
    // dropped leaves one outstanding. Zero sent also balances.
    static bool balanced(const ServiceRequest::Tally &t)
    {
        return t.sent == t.results + t.faults + t.dropped;
    }

    static void settle(UiHarness &ui)
    {
        // The condition is polled because replies arrive asynchronously. With nothing sent it
        // holds at once, so settle alone does not prove that a step reached the service.
        QVERIFY2(AppHarness::waitFor([] { return balanced(ServiceRequest::tally()); }, 15000),
                 "a request neither answered nor failed");
        // Rendering comes before the popups are closed, so a popup opened by a fault is drawn too
        // and does not carry over into the next step.
        ui.render(30);
        ui.closeAllPopups();
    }

    static void fill(TextInputHint *field, const QString &text)
    {
        // Focus comes first, as it would when a user enters the field and then types.
        field->focusIn();
        field->setText(text);
    }

private slots:
    void walk_data()
    {
        QTest::addColumn<QString>("mode");
        // Only rows with mode "body" use this column; the others pass an empty array that walk
        // never reads.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("HTTP 500") << "500" << QByteArray();
        QTest::newRow("closed mid-reply") << "close" << QByteArray();
        QTest::newRow("no answer (slow)") << "slow" << QByteArray();
        QTest::newRow("service stopped") << "refused" << QByteArray();
        // Well-formed XML, about 1.4 MB, whose difficulty is its depth: 200000 elements open
        // before the first one closes, which strains a parser or tree walk that recurses per
        // level.
        QTest::newRow("deeply nested") << "body"
                                       << QByteArray("<recipes>") + QByteArray("<a>").repeated(200000)
                                              + QByteArray("</a>").repeated(200000) + "</recipes>";
        // Each entity is ten times the one before: a is 10 characters, b 100, c 1000 and d 10000,
        // so the four references in name expand to 40000 characters.
        QTest::newRow("recursive entities") << "body"
                                            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
                                                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                                                          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                                                          "<recipes><recipe><name>&d;&d;&d;&d;</name></recipe></recipes>");
        // The login text comes from a SYSTEM entity, so a parser would have to open a local file
        // to expand it.
        QTest::newRow("external entity") << "body"
                                         << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM "
                                                       "\"file:///etc/passwd\">]><user><login>&x;</login></user>");
        // The bytes ff and fe never occur in UTF-8, and c3 opens a two-byte sequence that the
        // following "<" cannot complete.
        QTest::newRow("invalid UTF-8") << "body"
                                       << QByteArray("<recipes><recipe><recipe_id>1</recipe_id><name>\xff\xfe\xc3"
                                                     "</name></recipe></recipes>");
        // Ends inside an open recipe_id, after a page total too large for 32 bits and a negative
        // id.
        QTest::newRow("truncated") << "body" << QByteArray("<recipes><total_pages>99999999999</total_pages><recipe><recipe_id>-7");
        // Well-formed, but with a single recipe as root, bare text in ingredients, a non-numeric
        // instruction id, and a recipe id one above the largest signed 32-bit value, 2147483647.
        QTest::newRow("wrong shapes") << "body"
                                      << QByteArray("<recipe><ingredients>x</ingredients><instructions><instruction>"
                                                    "<instruction_id>abc</instruction_id></instruction></instructions>"
                                                    "<recipe_id>2147483648</recipe_id></recipe>");
    }

    void walk()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, body);
        UiHarness ui;
        const TransferLimitsGuard limits;
        if (mode == QLatin1String("500"))
            ui.service.fallback(FakeService::status(500));
        else if (mode == QLatin1String("close"))
            ui.service.fallback(FakeService::closeMidReply());
        else if (mode == QLatin1String("slow")) {
            // The reply itself is valid; holding it back is what makes the row fail. The 400 ms
            // transfer limit is far below the 15000 ms that settle waits, so requests can time out
            // and be counted in time.
            ui.service.fallback(FakeService::xml(Xml::recipes(1)));
            ui.service.setHolding(true);
            Network::setTransferTimeoutMs(400);
        } else if (mode == QLatin1String("refused")) {
            // Listening on port 0 lets the system pick a free port. Once the server closes,
            // nothing listens there, so connections are refused. The URL must be set before
            // startUp, which is where the walk begins.
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost, 0);
            const quint16 port = closed.serverPort();
            closed.close();
            MyKuveroUrlConstant::setURL(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        } else {
            ui.service.fallback(FakeService::xml(body));
        }

        ui.startUp();
        settle(ui);

        auto *home = ui.top<NewHomeView>();
        QVERIFY(home);
        fill(home->searchTI(), QStringLiteral("nasi"));
        home->searchTI_keyDownHandler(13);
        // The second key press follows with no settle between, so it arrives while the first
        // search may still be open.
        home->searchTI_keyDownHandler(13);
        settle(ui);

        for (const char *kind : {"ListOfRecipesView", "GlossaryView"}) {
            ui.stack()->popToFirstView();
            ui.stack()->pushView(QLatin1String(kind));
            // Called by name because the two screens are handled without their types. It also
            // comes before settle, so the screen's own loading may still be under way.
            QMetaObject::invokeMethod(ui.top(), "nxt_clickHandler");
            settle(ui);
        }

        ui.stack()->popToFirstView();
        auto *login = ui.push<LoginPageView>(QStringLiteral("LoginPageView"));
        QVERIFY(login);
        fill(login->userNameTextInput(), QStringLiteral("aminah"));
        fill(login->passwordTextInput(), QStringLiteral("rahsia99"));
        login->appLogin_clickHandler();
        settle(ui);
        if (ui.top() == login) // a sign-in that did not succeed keeps the typed name
            QCOMPARE(login->userNameTextInput()->text(), QStringLiteral("aminah"));

        ui.stack()->popToFirstView();
        auto *form = ui.push<RegisterNewUserView>(QStringLiteral("RegisterNewUserView"));
        QVERIFY(form);
        fill(form->userNameTextInput(), QStringLiteral("zaleha"));
        fill(form->passwordTextInput(), QStringLiteral("sambal77"));
        fill(form->verifyPasswordTextInput(), QStringLiteral("sambal77"));
        fill(form->emailTextInput(), QStringLiteral("zaleha@example.com"));
        fill(form->employementTextInput(), QStringLiteral("Guru"));
        fill(form->residenceTextInput(), QStringLiteral("Ipoh"));
        form->chooseDate(1985, 3, 9);
        form->signUpButton_clickHandler();
        settle(ui);
        // The form is compared only while it is still on top; if the sign-up moved on, there is no
        // typed text left to keep.
        if (ui.top() == form) {
            QCOMPARE(form->userNameTextInput()->text(), QStringLiteral("zaleha"));
            QCOMPARE(form->emailTextInput()->text(), QStringLiteral("zaleha@example.com"));
            QCOMPARE(form->residenceTextInput()->text(), QStringLiteral("Ipoh"));
        }

        ui.stack()->popToFirstView();
        // The user is filled in directly, since a failing service cannot be relied on to sign
        // anyone in.
        ui.locator()->currentUser()->setUserId(5);
        ui.locator()->currentUser()->setUserLogin(QStringLiteral("zaleha"));
        ui.stack()->pushView(QStringLiteral("LoginUserView"));
        settle(ui);
        auto *create = ui.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        QVERIFY(create);
        fill(create->recipeNameTI(), QStringLiteral("Kuih Bingka"));
        fill(create->servingTI(), QStringLiteral("8 orang"));
        // The ampersand is special in XML, and the comparison below expects it back exactly as
        // typed, not escaped.
        create->setDescriptionTA(QStringLiteral("Lembut & wangi"));
        create->createRecipeButton_clickHandler();
        settle(ui);
        if (ui.top() == create) {
            QCOMPARE(create->recipeNameTI()->text(), QStringLiteral("Kuih Bingka"));
            QCOMPARE(create->descriptionTA(), QStringLiteral("Lembut & wangi"));
        }

        // The recipe and glossary screens, on records of their own.
        ui.stack()->popToFirstView();
        auto *recipe = new KuveroesVO;
        recipe->setKuveroId(3);
        recipe->setKuveroName(QStringLiteral("Nasi Lemak"));
        // Appending before the index is set means index 0 names an existing entry even when no
        // reply has filled the list.
        ui.locator()->latestKuveresArray()->append(recipe);
        ui.locator()->setLatestKuvereArrayIndex(0);
        ui.stack()->pushView(QStringLiteral("LatestRecipeDetailView"));
        settle(ui);
        ui.stack()->pushView(QStringLiteral("GlossaryDetailView"));
        settle(ui);

        const ServiceRequest::Tally t = ServiceRequest::tally();
        QVERIFY(balanced(t));
        // Guards against an empty pass: zero requests would balance as well, so at least 11 must
        // have been sent.
        QVERIFY(t.sent > 10);
        ui.service.setHolding(false);
    }
};

// The moc include after this is needed because a Q_OBJECT class is defined in a .cpp file; without
// it the class's meta-object code would be missing at link time.
QTEST_MAIN(FaultRuns)
#include "tst_faultruns.moc"
