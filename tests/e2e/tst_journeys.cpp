/*
 * Plays complete user journeys against the real app and demo service, with E2eHarness standing
 * between test and processes. A test creates its own harness and so starts with fresh service data
 * and an empty home; inside a test, restarting either program keeps both. Steps follow one
 * pattern: act on a named control, wait for the expected screen, wait for its content, take a
 * picture. The waits matter because a screen can be on top before its data has arrived. Tests that
 * need a real window skip themselves when DISPLAY is not set.
 */
#include <QtTest>

#include <QImage>
#include <QPainter>

#include "E2eHarness.h"

// Whole journeys through the real app and the demo service, driven by the
// controls' names. Every screen passed is saved as a screenshot.
class Journeys : public QObject
{
    Q_OBJECT

private:
    // The kind under which the start screen is reported; it sits at the bottom of the stack when a
    // journey begins.
    static QString home() { return QStringLiteral("NewHomeView"); }

    // A photo the user picks from the device.
    static QString makePhoto(const QString &dir)
    {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(QColor(0xE8, 0xA0, 0x3C));
        QPainter painter(&image);
        painter.setBrush(QColor(0xFF, 0xF5, 0xE1));
        painter.drawEllipse(60, 40, 200, 160);
        // The painter has to let go of the image before it is saved, so that the drawing is
        // finished.
        painter.end();
        const QString path = dir + QStringLiteral("/kuih.png");
        // Yields an empty path if the file could not be written.
        return image.save(path) ? path : QString();
    }

    // Starts from the home screen while signed out, since it expects the login page behind the
    // button, and ends on the member's own page with its content loaded.
    void signIn(E2eHarness &e2e, const QString &journey, const QString &login, const QString &password)
    {
        QVERIFY(e2e.click(QStringLiteral("btLogin")));
        QVERIFY(e2e.waitForTop(QStringLiteral("LoginPageView")));
        e2e.shot(journey, QStringLiteral("LoginPageView"));
        QVERIFY(e2e.type(QStringLiteral("userNameTextInput"), login));
        QVERIFY(e2e.type(QStringLiteral("passwordTextInput"), password));
        QVERIFY(e2e.click(QStringLiteral("loginButton")));
        QVERIFY2(e2e.waitForTop(QStringLiteral("LoginUserView")), qPrintable(e2e.text(QStringLiteral("faultLabel"))));
        // Either outcome shows that the member's recipes were answered: rows in the list, or a
        // pop-up, which is what a member without recipes gets.
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("userRecipes")) > 0 || !e2e.popups().isEmpty(); }));
        e2e.shot(journey, QStringLiteral("LoginUserView"));
    }

    // Picks the member at the social network's sign-in page in the web view,
    // with a real click on its Accept button once the page is drawn.
    void acceptSocialSignIn(E2eHarness &e2e, const QString &journey)
    {
        // The web view is created on demand, so its presence is checked before the control is
        // looked up.
        QVERIFY(e2e.waitFor([&] { return e2e.state().value("webViews").toInt() == 1; }));
        QVERIFY(e2e.waitForControl(QStringLiteral("facebookWebView")));
        // Without a "click" entry the command only asks whether the page element with this id is
        // ready; the same command with the entry added presses it.
        const QJsonObject accept{{"cmd", "webClick"}, {"name", "facebookWebView"}, {"id", "accept"}};
        // Gets 30 seconds instead of the usual 15, as the web engine has to start and load a page
        // first.
        QVERIFY2(e2e.waitFor([&] { return e2e.command(accept).value("ready").toBool(); }, 30000),
                 qPrintable(e2e.appOutput().right(2000)));
        e2e.shot(journey, QStringLiteral("sign-in-page"));
        // Works on a copy, so the polling command itself stays free of the click.
        QJsonObject click = accept;
        click.insert("click", true);
        QVERIFY(e2e.command(click).value("ok").toBool());
    }

private slots:
    void searchPageTwoRecipeAndEmail()
    {
        const QString journey = QStringLiteral("search");
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY2(e2e.startApp(), qPrintable(e2e.appOutput()));
        QVERIFY(e2e.waitForTop(home()));
        e2e.shot(journey, home());

        // A search term this short matches more than one page of recipes, which the paging steps
        // below rely on.
        QVERIFY(e2e.type(QStringLiteral("searchTI"), QStringLiteral("a")));
        QVERIFY(e2e.enter(QStringLiteral("searchTI")));
        QVERIFY(e2e.waitForTop(QStringLiteral("SearchResultView")));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) == 10; }));
        e2e.shot(journey, QStringLiteral("SearchResultView-page1"));

        QVERIFY(e2e.click(QStringLiteral("nxt")));
        // Search results open the next page as another screen on top of the first, so the kind now
        // appears twice in the stack. The top kind alone would not show the change.
        QVERIFY(e2e.waitFor([&] { return e2e.stack().count(QStringLiteral("SearchResultView")) == 2; }));
        // Page two may be shorter than a full page, so any row will do here, while page one had to
        // show 10.
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) > 0; }));
        QVERIFY(e2e.text(QStringLiteral("pageIndexlabel")).startsWith(QStringLiteral("2")));
        e2e.shot(journey, QStringLiteral("SearchResultView-page2"));

        QVERIFY(e2e.row(QStringLiteral("list"), 0));
        QVERIFY(e2e.waitForTop(QStringLiteral("SearchedRecipeDetailView")));
        // The detail screen is shown before its recipe has arrived; a filled name label marks the
        // data as loaded.
        QVERIFY(e2e.waitFor([&] { return !e2e.text(QStringLiteral("kuveroNameLabel")).isEmpty(); }));
        // Kept so that the mail handed over later can be checked against the recipe that was on
        // screen.
        const QString name = e2e.text(QStringLiteral("kuveroNameLabel"));
        e2e.shot(journey, QStringLiteral("SearchedRecipeDetailView"));

        QVERIFY(e2e.click(QStringLiteral("emailRecipeButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("EmailRecipeView")));
        QVERIFY(e2e.type(QStringLiteral("recipientTi"), QStringLiteral("kawan@example.com")));
        e2e.shot(journey, QStringLiteral("EmailRecipeView"));
        QVERIFY(e2e.click(QStringLiteral("sendEmailButton")));
        // Without a display the test is reported as skipped from here on, though the steps above
        // have already been checked.
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            QSKIP("the mail hand-off needs a display (run under xvfb-run)");
        // The mail program is the recording script, so the call shows up in its log a moment after
        // the click.
        QVERIFY(e2e.waitFor([&] { return !e2e.mailtoCalls().isEmpty(); }));
        const QString mailto = e2e.mailtoCalls().constLast();
        // The recipient stands unescaped before the question mark, and the subject is the first
        // field after it.
        QVERIFY2(mailto.startsWith(QStringLiteral("mailto:kawan@example.com?subject=")), qPrintable(mailto));
        // The recipe name must appear percent-encoded as UTF-8: a name such as "Nasi Lemak" would
        // have to read Nasi%20Lemak.
        QVERIFY2(mailto.contains(QString::fromUtf8(QUrl::toPercentEncoding(name))), qPrintable(mailto));
        QVERIFY2(!mailto.contains(QLatin1Char(' ')) && !mailto.contains(QLatin1Char('\n')), qPrintable(mailto));
        QVERIFY(mailto.contains(QStringLiteral("&body=")));

        QVERIFY(e2e.click(QStringLiteral("faqViewBackButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("SearchedRecipeDetailView")));
        QVERIFY(e2e.click(QStringLiteral("kuveroDetailPageBackButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("SearchResultView")));
        QVERIFY(e2e.click(QStringLiteral("latestKuveroPageBackButton")));
        // One step back from page two uncovers page one, so a single result screen is left in the
        // stack.
        QVERIFY(e2e.waitFor([&] { return e2e.stack().count(QStringLiteral("SearchResultView")) == 1; }));
    }

    void catalogueForwardAndBack()
    {
        const QString journey = QStringLiteral("catalogue");
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY(e2e.startApp());
        QVERIFY(e2e.waitForTop(home()));
        QVERIFY(e2e.click(QStringLiteral("allKuveroButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("ListOfRecipesView")));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) == 10; }));
        e2e.shot(journey, QStringLiteral("ListOfRecipesView-page1"));
        const QString firstPage = e2e.text(QStringLiteral("pageIndexlabel"));

        QVERIFY(e2e.click(QStringLiteral("nxt")));
        // The catalogue turns its pages in place, unlike the search, so the top kind does not
        // change and the page label has to tell when the new page is in.
        QVERIFY(e2e.waitFor([&] { return e2e.text(QStringLiteral("pageIndexlabel")).startsWith(QStringLiteral("2")); }));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) == 10; }));
        e2e.shot(journey, QStringLiteral("ListOfRecipesView-page2"));
        QVERIFY(e2e.click(QStringLiteral("nxt")));
        QVERIFY(e2e.waitFor([&] { return e2e.text(QStringLiteral("pageIndexlabel")).startsWith(QStringLiteral("3")); }));
        e2e.shot(journey, QStringLiteral("ListOfRecipesView-page3"));

        // Going back a page uses the list's own button and must again bring a full page of 10, not
        // an empty or partial list.
        QVERIFY(e2e.click(QStringLiteral("bck")));
        QVERIFY(e2e.waitFor([&] { return e2e.text(QStringLiteral("pageIndexlabel")).startsWith(QStringLiteral("2")); }));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) == 10; }));
        e2e.shot(journey, QStringLiteral("ListOfRecipesView-back-to-2"));

        // Row numbers count from 0, so this opens the second recipe, from a page reached by going
        // backwards.
        QVERIFY(e2e.row(QStringLiteral("list"), 1));
        QVERIFY(e2e.waitForTop(QStringLiteral("ListOfKuveroDetailView")));
        QVERIFY(e2e.waitFor([&] { return !e2e.text(QStringLiteral("kuveroNameLabel")).isEmpty(); }));
        e2e.shot(journey, QStringLiteral("ListOfKuveroDetailView"));
        QVERIFY(e2e.click(QStringLiteral("kuveroDetailPageBackButton")));
        // click() first waits until the named control exists and the screen has stopped sliding,
        // so no wait for the list screen is needed in between.
        QVERIFY(e2e.click(QStringLiteral("listOfKuveroPageBackButton")));
        QVERIFY(e2e.waitForTop(home()));
        // Compares the whole stack, not just its top: two steps back after three page turns must
        // leave the home screen alone, with no page left underneath.
        QCOMPARE(e2e.stack(), QStringList{home()});
        Q_UNUSED(firstPage);
    }

    void aCategory()
    {
        const QString journey = QStringLiteral("category");
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY(e2e.startApp());
        QVERIFY(e2e.waitForTop(home()));
        QVERIFY(e2e.click(QStringLiteral("categoriesButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("CategoriesView")));
        e2e.shot(journey, QStringLiteral("CategoriesView"));
        // Counted from 0, so this is the eleventh category. It depends on the order of the list in
        // the app and has to change with it.
        QVERIFY(e2e.row(QStringLiteral("categoriesList"), 10)); // Nasi
        QVERIFY(e2e.waitForTop(QStringLiteral("SearchResultView")));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) > 0; }));
        // The heading ends with the category's name, which ties the result screen to the row that
        // was tapped.
        QVERIFY(e2e.text(QStringLiteral("searchStringLabel")).endsWith(QStringLiteral("Nasi")));
        e2e.shot(journey, QStringLiteral("SearchResultView-Nasi"));
        QVERIFY(e2e.row(QStringLiteral("list"), 0));
        QVERIFY(e2e.waitForTop(QStringLiteral("SearchedRecipeDetailView")));
        // Either sign of loaded data is enough, the ingredients or the name.
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("ingredientsList")) > 0
                                         || !e2e.text(QStringLiteral("kuveroNameLabel")).isEmpty(); }));
        e2e.shot(journey, QStringLiteral("SearchedRecipeDetailView"));
    }

    void anAuthorsRecipes()
    {
        const QString journey = QStringLiteral("author");
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY(e2e.startApp());
        QVERIFY(e2e.waitForTop(home()));
        QVERIFY(e2e.click(QStringLiteral("latestKuveroButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("LatestKuveroView")));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) > 0; }));
        e2e.shot(journey, QStringLiteral("LatestKuveroView"));
        // Naming a child presses that control inside the row, here the author's name, instead of
        // the row as a whole.
        QVERIFY(e2e.row(QStringLiteral("list"), 0, QStringLiteral("lbKuveroAuthor")));
        QVERIFY(e2e.waitForTop(QStringLiteral("RecipesByUserView")));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) > 0; }));
        QVERIFY(e2e.text(QStringLiteral("titleLabel")).startsWith(QStringLiteral("Recipes By ")));
        e2e.shot(journey, QStringLiteral("RecipesByUserView"));
        // The author tap opened the author's list only, not the recipe as well.
        QCOMPARE(e2e.stack(), (QStringList{home(), QStringLiteral("LatestKuveroView"), QStringLiteral("RecipesByUserView")}));
        QVERIFY(e2e.row(QStringLiteral("list"), 0));
        // The kind of detail screen is left open here; the wait only needs the author's list to be
        // covered by something else.
        QVERIFY(e2e.waitFor([&] { return e2e.topKind() != QStringLiteral("RecipesByUserView"); }));
        QVERIFY(e2e.waitFor([&] { return !e2e.text(QStringLiteral("kuveroNameLabel")).isEmpty(); }));
        e2e.shot(journey, e2e.topKind());
        // Nobody is signed in during this journey, so a recipe must not offer its delete button.
        // The check comes after the name has loaded, when the screen is filled.
        QVERIFY(!e2e.find(QStringLiteral("deleteRecipeButton")).value("found").toBool());
    }

    void glossaryAndOneEntry()
    {
        const QString journey = QStringLiteral("glossary");
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY(e2e.startApp());
        QVERIFY(e2e.waitForTop(home()));
        QVERIFY(e2e.click(QStringLiteral("glossaryButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("GlossaryView")));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) > 0; }));
        e2e.shot(journey, QStringLiteral("GlossaryView"));
        QVERIFY(e2e.click(QStringLiteral("nxt")));
        // As in the catalogue, the page label shows the turn; the rows are waited for separately
        // because they may come later.
        QVERIFY(e2e.waitFor([&] { return e2e.text(QStringLiteral("pageIndexlabel")).startsWith(QStringLiteral("2")); }));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) > 0; }));
        e2e.shot(journey, QStringLiteral("GlossaryView-page2"));
        QVERIFY(e2e.row(QStringLiteral("list"), 0));
        QVERIFY(e2e.waitForTop(QStringLiteral("GlossaryDetailView")));
        // Read without a wait: the title has to be there as soon as the entry is on top.
        QVERIFY(!e2e.text(QStringLiteral("glossaryTitleLabel")).isEmpty());
        e2e.shot(journey, QStringLiteral("GlossaryDetailView"));
        QVERIFY(e2e.click(QStringLiteral("glossaryDetailPageBackButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("GlossaryView")));
        QVERIFY(e2e.click(QStringLiteral("glossaryPageBackButton")));
        QVERIFY(e2e.waitForTop(home()));
    }

    // What start-up loads: neither the web engine nor a Qt Quick Controls
    // style, until a screen that uses one is shown.
    void homeLoadsNoWebEngineNorControlsStyle()
    {
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY2(e2e.startApp(), qPrintable(e2e.appOutput()));
        QVERIFY(e2e.waitForTop(home()));
        // The glossary call in the service log shows that start-up has got as far as its network
        // traffic. Looking at the libraries earlier could miss one that loads late and pass for
        // the wrong reason.
        QVERIFY(e2e.waitFor([&] { return e2e.serviceLog().contains(QStringLiteral("fetch_glossaries")); }));
        // On Linux this file lists what is mapped into the process, shared libraries included. An
        // unreadable file gives an empty string.
        const auto loaded = [&] {
            QFile maps(QStringLiteral("/proc/%1/maps").arg(e2e.appPid()));
            return maps.open(QIODevice::ReadOnly) ? QString::fromLatin1(maps.readAll()) : QString();
        };
        QString libraries = loaded();
        // An empty listing would satisfy both of the negative checks that follow, so it has to be
        // ruled out first.
        QVERIFY(!libraries.isEmpty());
        QVERIFY2(!libraries.contains(QStringLiteral("WebEngine")), "the web engine loaded at start-up");
        QVERIFY2(!libraries.contains(QStringLiteral("QtQuick/Controls/")), "a Controls style loaded at start-up");

        // A screen with Controls brings them in.
        QVERIFY(e2e.click(QStringLiteral("faqButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("FaqView")));
        libraries = loaded();
        // The counter-check: the same search text does match once a style is in use, so its
        // absence above means something.
        QVERIFY(libraries.contains(QStringLiteral("QtQuick/Controls/")));
    }

    void shareARecipeThroughTheSocialSignIn()
    {
        // Checked before the harness is created, so a skipped run starts no processes.
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            QSKIP("the sign-in web view draws in a real window (run under xvfb-run)");
        const QString journey = QStringLiteral("share");
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY2(e2e.startApp(), qPrintable(e2e.appOutput()));
        QVERIFY(e2e.waitForTop(home()));
        QVERIFY(e2e.click(QStringLiteral("latestKuveroButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("LatestKuveroView")));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) > 0; }));
        QVERIFY(e2e.row(QStringLiteral("list"), 0));
        QVERIFY(e2e.waitForTop(QStringLiteral("LatestRecipeDetailView")));
        // The recipe must have arrived before it is shared, since the button acts on the one being
        // shown.
        QVERIFY(e2e.waitFor([&] { return !e2e.text(QStringLiteral("kuveroNameLabel")).isEmpty(); }));

        QVERIFY(e2e.click(QStringLiteral("fShare")));
        // Sharing while signed out of the social network leads to its sign-in page first; the post
        // follows once that is accepted.
        acceptSocialSignIn(e2e, journey);
        // The pop-up appears only after sign-in and post have both gone through, hence the longer
        // wait. On failure the end of the service log shows how far the calls got.
        QVERIFY2(e2e.waitFor([&] { return e2e.popups().contains(QStringLiteral("Kuvero berkongsi berjaya!")); }, 30000),
                 qPrintable(e2e.serviceLog().right(1500)));
        e2e.shot(journey, QStringLiteral("shared"));
        // The service writes its log line after it answers: wait for it.
        QVERIFY(e2e.waitFor([&] { return e2e.serviceLog().contains(QStringLiteral("/me/feed")); }));
    }

    void signInThroughTheSocialNetwork()
    {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            QSKIP("the sign-in web view draws in a real window (run under xvfb-run)");
        const QString journey = QStringLiteral("social-sign-in");
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY2(e2e.startApp(), qPrintable(e2e.appOutput()));
        QVERIFY(e2e.waitForTop(home()));
        QVERIFY(e2e.click(QStringLiteral("btLogin")));
        QVERIFY(e2e.waitForTop(QStringLiteral("LoginPageView")));
        QVERIFY(e2e.click(QStringLiteral("facebookLoginButton")));
        acceptSocialSignIn(e2e, journey);
        // After the acceptance the app must arrive at the member's page by itself, with no further
        // click from the test.
        QVERIFY2(e2e.waitForTop(QStringLiteral("LoginUserView"), 30000), qPrintable(e2e.serviceLog().right(1500)));
        // The service writes its log line after it answers: wait for it.
        QVERIFY(e2e.waitFor([&] { return e2e.serviceLog().contains(QStringLiteral("fb_connect_xml")); }));
        e2e.shot(journey, QStringLiteral("LoginUserView"));
    }

    void memberWritesARecipeThenSignsOut()
    {
        const QString journey = QStringLiteral("member");
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY(e2e.startApp());
        QVERIFY(e2e.waitForTop(home()));

        // Register.
        QVERIFY(e2e.click(QStringLiteral("btLogin")));
        QVERIFY(e2e.waitForTop(QStringLiteral("LoginPageView")));
        QVERIFY(e2e.click(QStringLiteral("registerButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("RegisterNewUserView")));
        // The service's data folder is new for this harness, so the name is still free however
        // often the test runs.
        QVERIFY(e2e.type(QStringLiteral("userNameTextInput"), QStringLiteral("zaleha")));
        QVERIFY(e2e.type(QStringLiteral("passwordTextInput"), QStringLiteral("sambal77")));
        QVERIFY(e2e.type(QStringLiteral("verifyPasswordTextInput"), QStringLiteral("sambal77")));
        QVERIFY(e2e.type(QStringLiteral("emailTextInput"), QStringLiteral("zaleha@example.com")));
        QVERIFY(e2e.type(QStringLiteral("employementTextInput"), QStringLiteral("Guru")));
        QVERIFY(e2e.type(QStringLiteral("residenceTextInput"), QStringLiteral("Ipoh")));
        // The first press opens the call-out and the second changes the year; the field is filled
        // from the call-out, not by typing.
        QVERIFY(e2e.click(QStringLiteral("calloutTI")));
        QVERIFY(e2e.click(QStringLiteral("dsYear")));
        QVERIFY(e2e.waitFor([&] { return !e2e.text(QStringLiteral("calloutTI")).isEmpty(); }));
        e2e.shot(journey, QStringLiteral("RegisterNewUserView-callout"));
        QVERIFY(e2e.click(QStringLiteral("residenceTextInput"))); // a press outside closes the call-out
        // Waits for the call-out's control to be gone, so that it no longer covers the form when
        // the sign-up button is pressed.
        QVERIFY(e2e.waitFor([&] { return !e2e.find(QStringLiteral("dsYear")).value("found").toBool(); }));
        e2e.shot(journey, QStringLiteral("RegisterNewUserView"));
        QVERIFY(e2e.click(QStringLiteral("signUpButton")));
        QVERIFY2(e2e.waitFor([&] { return e2e.popups().contains(QStringLiteral("You have been registered successfully!")); }),
                 qPrintable(e2e.text(QStringLiteral("faultLabel")) + e2e.popups().join(QLatin1Char('|'))));
        e2e.shot(journey, QStringLiteral("registered"));
        // The pop-up has to be dismissed before the journey goes on; closing it leads back to the
        // login page.
        QVERIFY(e2e.pressOk());
        QVERIFY(e2e.waitForTop(QStringLiteral("LoginPageView")));

        // Sign in with the new account.
        QVERIFY(e2e.type(QStringLiteral("userNameTextInput"), QStringLiteral("zaleha")));
        QVERIFY(e2e.type(QStringLiteral("passwordTextInput"), QStringLiteral("sambal77")));
        QVERIFY(e2e.click(QStringLiteral("loginButton")));
        QVERIFY2(e2e.waitForTop(QStringLiteral("LoginUserView")), qPrintable(e2e.text(QStringLiteral("faultLabel"))));
        // A new member has no recipes, and the app says so in a pop-up that must be closed before
        // the next button can be used.
        QVERIFY(e2e.waitFor([&] { return e2e.popups().contains(QStringLiteral("Anda belum membuat Kuvero apa-apa lagi!")); }));
        e2e.shot(journey, QStringLiteral("LoginUserView-empty"));
        QVERIFY(e2e.pressOk());

        // Create a recipe with a photo.
        QVERIFY(e2e.click(QStringLiteral("createRecipeButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("CreateRecipeView")));
        QVERIFY(e2e.type(QStringLiteral("recipeNameTI"), QStringLiteral("Kuih Bingka Ubi")));
        QVERIFY(e2e.type(QStringLiteral("servingTI"), QStringLiteral("8 orang")));
        // The ampersand is there for a reason: sent unescaped in a query it would end the
        // description early and start a new pair.
        QVERIFY(e2e.type(QStringLiteral("descriptionTA"), QStringLiteral("Lembut & wangi, resepi arwah nenek.")));
        QVERIFY(e2e.click(QStringLiteral("attachImageButton")));
        // Declared here so that the picture stays on disk until the upload and the rest of the
        // journey are done with it.
        QTemporaryDir photos;
        // Retried until the app accepts the path, since choosing a file works only once the picker
        // is ready. The photo is written anew at each try, which does no harm.
        QVERIFY(e2e.waitFor([&] { return e2e.command({{"cmd", "pick"}, {"path", makePhoto(photos.path())}}).value("ok").toBool(); }));
        QVERIFY(e2e.click(QStringLiteral("uploadImageButton")));
        // The upload is a step of its own and has to finish before the recipe is created, so the
        // status text is awaited here.
        QVERIFY2(e2e.waitFor([&] { return e2e.text(QStringLiteral("statusText")) == QStringLiteral("Photo Uploaded"); }), qPrintable(e2e.text(QStringLiteral("statusText")) + e2e.serviceLog().right(600)));
        e2e.shot(journey, QStringLiteral("CreateRecipeView"));
        // The member's page has a button of the same name; the earlier wait for CreateRecipeView
        // makes sure that this press lands on the form.
        QVERIFY(e2e.click(QStringLiteral("createRecipeButton")));
        QVERIFY(e2e.waitFor([&] { return !e2e.popups().isEmpty(); }));
        // The newest pop-up is the last in the list, and its text tells success apart from a fault
        // message.
        QCOMPARE(e2e.popups().constLast(),
                 QStringLiteral("Kuvero yang telah berjaya dicipta, tekan OK untuk menambah bahan dan arahan"));
        QVERIFY(e2e.pressOk());
        QVERIFY(e2e.waitForTop(QStringLiteral("CreateRecipePage2")));

        // Add two ingredient lines and a step, then delete one line.
        for (const QString &line : {QStringLiteral("1 kg ubi kayu"), QStringLiteral("2 biji telur")}) {
            // Typing only fills the field; the enter that follows turns the text into a line of
            // the list.
            QVERIFY(e2e.type(QStringLiteral("ingredientsListTextInput"), line));
            QVERIFY(e2e.enter(QStringLiteral("ingredientsListTextInput")));
        }
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("localIngredientsList")) == 2; }));
        QVERIFY(e2e.type(QStringLiteral("instructionsListTextInput"), QStringLiteral("Parut ubi dan perah santannya.")));
        QVERIFY(e2e.enter(QStringLiteral("instructionsListTextInput")));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("localInstructionsList")) == 1; }));
        e2e.shot(journey, QStringLiteral("CreateRecipePage2"));
        // Row 1 is the second line, "2 biji telur", and its cross deletes that line only. One of
        // the two must remain.
        QVERIFY(e2e.row(QStringLiteral("localIngredientsList"), 1, QStringLiteral("crossImage")));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("localIngredientsList")) == 1; }));
        e2e.shot(journey, QStringLiteral("CreateRecipePage2-deleted"));

        // Back: a fresh user home lists the new recipe.
        QVERIFY(e2e.click(QStringLiteral("createRecipePage2BackButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("LoginUserView")));
        // The list has to be fetched again on return: it was empty when this member left the page,
        // and now it must hold exactly the new recipe.
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("userRecipes")) == 1; }));
        e2e.shot(journey, QStringLiteral("LoginUserView-one"));
        QVERIFY(e2e.row(QStringLiteral("userRecipes"), 0));
        QVERIFY(e2e.waitForTop(QStringLiteral("UserRecipeDetailView")));
        QVERIFY(e2e.waitFor([&] { return e2e.text(QStringLiteral("kuveroNameLabel")) == QStringLiteral("Kuih Bingka Ubi"); }));
        e2e.shot(journey, QStringLiteral("UserRecipeDetailView"));

        // Edit it.
        QVERIFY(e2e.click(QStringLiteral("editRecipeButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("EditRecipe1")));
        QVERIFY(e2e.type(QStringLiteral("recipeNameTI"), QStringLiteral(" Istimewa")));
        e2e.shot(journey, QStringLiteral("EditRecipe1"));
        QVERIFY(e2e.click(QStringLiteral("saveRecipeButton")));
        // A successful save shows no message, so the service log is the evidence that the call was
        // made; the check after it makes sure that no fault popped up either.
        QVERIFY(e2e.waitFor([&] { return e2e.serviceLog().contains(QStringLiteral("/update_recipe?")); }));
        QVERIFY(e2e.popups().isEmpty());
        e2e.shot(journey, QStringLiteral("EditRecipe1-saved"));
        QVERIFY(e2e.click(QStringLiteral("editdetailsButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("EditRecipe2")));
        QVERIFY(e2e.type(QStringLiteral("ingredientsListTextInput"), QStringLiteral("1 tin santan")));
        QVERIFY(e2e.enter(QStringLiteral("ingredientsListTextInput")));
        // One line was left after the deletion, and the new one makes two, so the edit screen must
        // have loaded the stored line as well.
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("localIngredientsList")) == 2; }));
        e2e.shot(journey, QStringLiteral("EditRecipe2"));
        QVERIFY(e2e.click(QStringLiteral("editPage2BackButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("EditRecipe1")));
        // The edit screen's back button goes by this name even though the screen is not the create
        // form.
        QVERIFY(e2e.click(QStringLiteral("createRecipePageBackButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("UserRecipeDetailView")));

        // Delete it.
        QVERIFY(e2e.click(QStringLiteral("deleteRecipeButton")));
        // Deleting asks first. The recipe goes only after btYes, so the dialog must be up before
        // the journey continues.
        QVERIFY(e2e.waitForControl(QStringLiteral("btYes")));
        e2e.shot(journey, QStringLiteral("delete-confirmation"));
        QVERIFY(e2e.click(QStringLiteral("btYes")));
        QVERIFY(e2e.waitForTop(QStringLiteral("LoginUserView")));
        // The message for a member without recipes comes back, which shows that the only recipe is
        // gone from the service and not just from the screen.
        QVERIFY(e2e.waitFor([&] { return e2e.popups().contains(QStringLiteral("Anda belum membuat Kuvero apa-apa lagi!")); }));
        QVERIFY(e2e.pressOk());
        e2e.shot(journey, QStringLiteral("LoginUserView-after-delete"));

        // Sign out, restart: still signed out.
        QVERIFY(e2e.click(QStringLiteral("logoutButton")));
        QVERIFY(e2e.waitForTop(home()));
        // This caption on the home button marks the signed-out state; a signed-in member sees
        // "Saya Kuvero" there instead.
        QVERIFY(e2e.waitFor([&] { return e2e.text(QStringLiteral("btLogin")) == QStringLiteral("Masuk / Daftar"); }));
        e2e.shot(journey, QStringLiteral("signed-out"));
        // An orderly exit, then a start with the same home folder: a sign-in still kept in the
        // settings would be restored and show in the caption.
        e2e.quitApp();
        QVERIFY(e2e.startApp());
        QVERIFY(e2e.waitForTop(home()));
        QVERIFY(e2e.waitFor([&] { return e2e.text(QStringLiteral("btLogin")) == QStringLiteral("Masuk / Daftar"); }));
        e2e.shot(journey, QStringLiteral("restarted-signed-out"));
        // Quitting also collects the last of the app's output, so the search below covers the
        // whole run.
        e2e.quitApp();

        // Nothing secret was written down or logged on the way.
        for (const QString &secret : {QStringLiteral("sambal77")}) {
            // The password was typed at registration and again at sign-in, so settings, app output
            // and service log have each had a chance to pick it up.
            QVERIFY2(!e2e.settingsText().contains(secret), "password in the settings file");
            QVERIFY2(!e2e.appOutput().contains(secret), "password in the app's output");
            QVERIFY2(!e2e.serviceLog().contains(secret), "password in the service log");
        }
        // Stored passwords are not to be logged in derived form either; the comparison ignores
        // case so that no spelling of the scheme's name slips through.
        QVERIFY2(!e2e.serviceLog().contains(QStringLiteral("pbkdf2"), Qt::CaseInsensitive), "digest in the service log");
    }

    void serviceStoppedAndRestartedMidJourney()
    {
        const QString journey = QStringLiteral("restart-service");
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY(e2e.startApp());
        QVERIFY(e2e.waitForTop(home()));
        // Lets the start-up calls reach the service before it is stopped, so that the fault seen
        // below belongs to the search.
        QVERIFY(e2e.waitFor([&] { return e2e.serviceLog().contains(QStringLiteral("fetch_glossaries")); }));
        e2e.stopService();
        QVERIFY(e2e.type(QStringLiteral("searchTI"), QStringLiteral("rendang")));
        QVERIFY(e2e.enter(QStringLiteral("searchTI")));
        // With nothing listening on the port the search must end in this message, not in an
        // endless wait or an empty result screen.
        QVERIFY(e2e.waitFor([&] { return e2e.popups().contains(
                                      QStringLiteral("Error Retrieving Data! Please check your internet connection")); }));
        e2e.shot(journey, QStringLiteral("search-fault"));
        QVERIFY(e2e.pressOk());
        QCOMPARE(e2e.text(QStringLiteral("searchTI")), QStringLiteral("rendang")); // the typed text stays
        // The harness starts the service on the same port again, so the running app needs no
        // restart and no new address.
        QVERIFY(e2e.startService());
        // Only enter is pressed: the text from the failed attempt is still in the field and is
        // used again.
        QVERIFY(e2e.enter(QStringLiteral("searchTI")));
        QVERIFY(e2e.waitForTop(QStringLiteral("SearchResultView")));
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("list")) > 0; }));
        e2e.shot(journey, QStringLiteral("SearchResultView"));
    }

    void signedInSurvivesAKill()
    {
        const QString journey = QStringLiteral("kill");
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY(e2e.startApp());
        QVERIFY(e2e.waitForTop(home()));
        // This member is part of the demo service's own data, so no registration is needed.
        signIn(e2e, journey, QStringLiteral("aminah"), QStringLiteral("masak123"));
        // The app gets no chance to save on the way out, so the sign-in has to be on disk already
        // by the time the member's page is shown.
        e2e.killApp();
        QVERIFY(e2e.startApp());
        QVERIFY(e2e.waitForTop(home()));
        QVERIFY(e2e.waitFor([&] { return e2e.text(QStringLiteral("btLogin")) == QStringLiteral("Saya Kuvero"); }));
        e2e.shot(journey, QStringLiteral("restarted-signed-in"));
        // The same button now has to lead straight to the member's page and not to the login form.
        QVERIFY(e2e.click(QStringLiteral("btLogin")));
        QVERIFY(e2e.waitForTop(QStringLiteral("LoginUserView")));
        // Rows here show that the service still knows the member, which the button's caption alone
        // would not prove.
        QVERIFY(e2e.waitFor([&] { return e2e.count(QStringLiteral("userRecipes")) > 0; }));
        e2e.shot(journey, QStringLiteral("LoginUserView-after-restart"));
        // The sign-in survives through something other than the password, which must not be in the
        // settings.
        QVERIFY(!e2e.settingsText().contains(QStringLiteral("masak123")));

        // The restored sign-in still speaks for its member: a recipe can be written.
        QVERIFY(e2e.click(QStringLiteral("createRecipeButton")));
        QVERIFY(e2e.waitForTop(QStringLiteral("CreateRecipeView")));
        QVERIFY(e2e.type(QStringLiteral("recipeNameTI"), QStringLiteral("Laksa Selepas Mula Semula")));
        QVERIFY(e2e.type(QStringLiteral("servingTI"), QStringLiteral("2 orang")));
        QVERIFY(e2e.type(QStringLiteral("descriptionTA"), QStringLiteral("Ditulis selepas aplikasi dibuka semula.")));
        // No photo is attached this time, so this also shows that a recipe can be created without
        // one.
        QVERIFY(e2e.click(QStringLiteral("createRecipeButton")));
        QVERIFY2(e2e.waitFor([&] { return !e2e.popups().isEmpty(); }), qPrintable(e2e.serviceLog().right(600)));
        // Any pop-up ends the wait above; comparing the text makes sure it reports success and not
        // a refused sign-in.
        QCOMPARE(e2e.popups().constLast(),
                 QStringLiteral("Kuvero yang telah berjaya dicipta, tekan OK untuk menambah bahan dan arahan"));
    }
};

QTEST_MAIN(Journeys)
#include "tst_journeys.moc"
