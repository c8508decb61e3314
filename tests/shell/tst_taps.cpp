/*
 * Sends hand-made mouse presses to the running app's window and checks that a quick second press
 * adds nothing to what the first one did. A test builds a UiHarness, calls startUp() to reach a
 * quiet home screen, then taps and compares the stack of screen kinds, the pop-ups and the
 * requests the service saw. The tap helpers all go through send(), which stamps real times on the
 * events, and settle() lets a slide finish before the next check. Holding the service's replies
 * plays the part of a slow network. The last test sends keys instead of taps.
 */
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <QtTest>

#include "../authoring/AuthoringFixture.h"
#include "UiHarness.h"
#include "components/AlertWithButton.h"
#include "views/authoring/CreateRecipeView.h"
#include "views/browsing/NewHomeView.h"
#include "vo/UserVO.h"

// Taps with a finger's timings on the drawn app: a double tap is two presses
// 60-150 ms apart, and a press can come while a screen slides in. One tap,
// one action: what the first press did is all that happens.
class TapsTest : public QObject
{
    Q_OBJECT

    // Presses carry the real time since the run began, as the platform's do.
    static ulong now()
    {
        // Started once, on the first call, and shared by all tests, so the stamps never run
        // backwards from one harness to the next.
        static QElapsedTimer clock = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        // The same amount is added to each stamp, so the gaps between presses stay the real ones.
        return ulong(clock.elapsed()) + 10'000'000;
    }

    static void send(UiHarness &ui, QEvent::Type type, QPointF at)
    {
        // The buttons argument is the state after the event: a release leaves none down, although
        // the button that caused it is still the left one.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, ui.window()->mapToGlobal(at.toPoint()), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        // An event built by hand carries no platform time. Without a stamp the gap between two
        // presses could not be read from the events.
        event.setTimestamp(now());
        QCoreApplication::sendEvent(ui.window(), &event);
    }

    static QPointF centre(QQuickItem *item)
    {
        // Scene coordinates are the window's own, which is what send() expects as the local
        // position.
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }

    // A finger down for 40 ms at one spot.
    static void tap(UiHarness &ui, QPointF at)
    {
        send(ui, QEvent::MouseButtonPress, at);
        // The wait runs the event loop, so replies and animations move on while the finger is
        // down.
        QTest::qWait(40);
        send(ui, QEvent::MouseButtonRelease, at);
    }

    // Two taps on the same spot, their presses `gapMs` apart.
    static void doubleTap(UiHarness &ui, QQuickItem *item, int gapMs = 100)
    {
        QVERIFY(item);
        // Taken once, before the first tap: that tap may move, cover or free the item, and the
        // second must land on the same spot without touching the item again.
        const QPointF at = centre(item);
        tap(ui, at);
        // The gap counts from press to press and the first tap has used 40 ms of it: 100 leaves 60
        // to wait, 150 leaves 110. A gap must not be under 40.
        QTest::qWait(gapMs - 40);
        tap(ui, at);
    }

    // Against a slow service: the second tap sends nothing; then the reply comes.
    static void doubleTapSendsOnce(UiHarness &ui, const QString &button)
    {
        ui.service.setHolding(true);
        doubleTap(ui, ui.find(button));
        // Waits for the first request, then 100 ms more, so that a second one has time to turn up
        // before the count is compared.
        QVERIFY(ui.waitFor([&] { return ui.service.heldCount() == 1; }));
        QTest::qWait(100);
        QCOMPARE(ui.service.heldCount(), 1);
        // The hold is lifted before the release, so that a request made in answer to the reply is
        // not held in its turn.
        ui.service.setHolding(false);
        ui.service.releaseAll();
    }

    // The screen on top drawn in place, nothing sliding.
    static void settle(UiHarness &ui)
    {
        // Passes at once if no slide has begun. Where a screen comes only with a reply, wait for
        // that screen before calling this.
        QTRY_VERIFY(!ui.stack()->transitionRunning());
        ui.render(500); // past any double-tap interval
    }

    // Finds a row of the top list, or the named item inside it when `child` is not empty. Gives
    // null if the row or the item is not there, which doubleTap() reports as a failure.
    static QQuickItem *row(UiHarness &ui, const QString &child, int index = 0)
    {
        QQuickItem *item = ui.itemAt(QStringLiteral("list"), index);
        return item ? (child.isEmpty() ? item : item->findChild<QQuickItem *>(child)) : nullptr;
    }

    static int pageRequests(UiHarness &ui)
    {
        // Counts over the harness's whole life. paging() expects 1 after start-up and a single
        // page turn, so requests made at start-up must not begin with this prefix.
        int count = 0;
        for (const QByteArray &target : ui.service.targets())
            count += target.startsWith("fetch_recipes?page=") ? 1 : 0;
        return count;
    }

    static void startUp(UiHarness &ui, int pages = 50)
    {
        // The wait below is for exactly these 4 recipes, so change both numbers together. paging()
        // relies on the default of 50 pages for its "/ 50" label.
        ui.service.replyXml("fetch_recipes", Xml::recipes(4, 1, pages));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(1));
        ui.startUp();
        QVERIFY(ui.waitFor([&] { return ui.locator()->latestKuveresArray()->count() == 4; }));
        // Start-up may leave pop-ups open; they are closed so that later checks of popupMessages()
        // see only what the test caused.
        ui.closeAllPopups();
        settle(ui);
    }

private slots:
    // A double tap on a home button opens its list, and nothing of that list.
    void homeButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Kuvero Terkini") << "latestKuveroButton" << "LatestKuveroView";
        QTest::newRow("Semua Kuvero") << "allKuveroButton" << "ListOfRecipesView";
        QTest::newRow("sign-in") << "btLogin" << "LoginPageView";
        QTest::newRow("categories") << "categoriesButton" << "CategoriesView";
    }
    void homeButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        // The shortest and the longest gap of a double tap. Each gets a fresh harness, since the
        // list opened by the first round would otherwise still be on the stack.
        for (const int gap : {60, 150}) {
            UiHarness ui;
            startUp(ui);
            doubleTap(ui, ui.find(button), gap);
            settle(ui);
            // A third entry would mean that the second tap pushed the list again or opened
            // something on it.
            QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", opens}));
            QVERIFY(ui.popupMessages().isEmpty());
        }
    }

    // Rows, authors, categories and back: the second tap is the first one's.
    void listsAndBack()
    {
        // The steps share one harness and one stack, so each expected list of kinds builds on the
        // step before. Keep their order.
        UiHarness ui;
        ui.service.replyXml("user_recipes", Xml::recipes(2, 20));
        ui.service.replyXml("search_recipe", Xml::recipes(3, 30, 1));
        ui.service.replyXml("fetch_details", Xml::recipe(1, QStringLiteral("Recipe 1")));
        startUp(ui);
        ui.stack()->pushView(QStringLiteral("LatestKuveroView"));
        settle(ui);

        doubleTap(ui, row(ui, QStringLiteral("lbKuveroName")));
        settle(ui);
        QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", "LatestKuveroView", "LatestRecipeDetailView"}));
        // If both taps went back, the list would be popped too and only NewHomeView would be left.
        doubleTap(ui, ui.find(QStringLiteral("kuveroDetailPageBackButton")));
        settle(ui);
        QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", "LatestKuveroView"}));

        // The author's name lies inside the row, so this also shows that the row does not open its
        // recipe as well.
        doubleTap(ui, row(ui, QStringLiteral("lbKuveroAuthor")));
        settle(ui);
        QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", "LatestKuveroView", "RecipesByUserView"}));
        QCOMPARE(ui.service.targets("user_recipes").size(), 1);

        // A category: one search, one result screen, no recipe opened.
        ui.stack()->pushView(QStringLiteral("CategoriesView"));
        settle(ui);
        QQuickItem *first = ui.itemAt(QStringLiteral("categoriesList"), 0);
        QVERIFY(first);
        doubleTap(ui, first);
        QVERIFY(ui.waitFor([&] { return ui.kinds().constLast() == QStringLiteral("SearchResultView"); }));
        settle(ui);
        QCOMPARE(ui.kinds().constLast(), QStringLiteral("SearchResultView"));
        QCOMPARE(ui.service.targets("search_recipe").size(), 1);

        // A slow service: the second tap lands on the same row, which waits.
        ui.service.setHolding(true);
        ui.stack()->pushView(QStringLiteral("CategoriesView"));
        settle(ui);
        first = ui.itemAt(QStringLiteral("categoriesList"), 1);
        doubleTap(ui, first);
        // The service's list of requests is never cleared here: one search from the category above
        // plus this one makes 2, and a repeated tap would make 3.
        QVERIFY(ui.waitFor([&] { return ui.service.targets("search_recipe").size() == 2; }));
        QTest::qWait(100);
        QCOMPARE(ui.service.targets("search_recipe").size(), 2);
        ui.service.setHolding(false);
        ui.service.releaseAll();
        // CategoriesView was on top until now, so a SearchResultView in last place can only be the
        // new one.
        QVERIFY(ui.waitFor([&] { return ui.kinds().constLast() == QStringLiteral("SearchResultView"); }));
        settle(ui);
        QCOMPARE(ui.kinds().count(QStringLiteral("SearchResultView")), 2);
    }

    // The paging buttons: one page per double tap; a press mid-slide is lost.
    void paging_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("previous on 25 of 50") << 25 << "bck" << 24;
        QTest::newRow("next on 1 of 50") << 1 << "nxt" << 2;
        QTest::newRow("last on 1 of 50") << 1 << "last" << 50;
        QTest::newRow("first on 25 of 50") << 25 << "first" << 1;
    }
    void paging()
    {
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, to);
        UiHarness ui;
        startUp(ui);
        // Set before the list is pushed, so that the screen starts out on the row's page.
        ui.locator()->setPageNumber(from);
        ui.stack()->pushView(QStringLiteral("ListOfRecipesView"));
        settle(ui);
        // Turning a page pushes another list screen, so the stack's size counts the turns.
        // Previous on 25 must give page 24 and one more screen; if both taps counted, it would be
        // page 23 and two more.
        const int before = ui.kinds().size();
        doubleTap(ui, ui.find(button));
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == before + 1; }));
        settle(ui);
        QCOMPARE(ui.kinds().size(), before + 1);
        QCOMPARE(ui.locator()->pageNumber(), to);
        QCOMPARE(pageRequests(ui), 1);
        QCOMPARE(ui.textOf(QStringLiteral("pageIndexlabel")), QStringLiteral("%1 / 50").arg(to));

        // A press in the middle of the next slide does nothing.
        QQuickItem *next = ui.find(to == 50 ? QStringLiteral("first") : QStringLiteral("nxt"));
        // Page 50 is the last, so that row goes on with the first-page button; the rows that end
        // on 24, 2 and 1 use the next button.
        QVERIFY(next);
        const QPointF at = centre(next);
        tap(ui, at);
        QTRY_VERIFY(ui.stack()->transitionRunning());
        QTest::qWait(100);
        // Proves that the slide is still running. Were it over, the press below would land on a
        // screen at rest and test nothing about sliding.
        QVERIFY(ui.stack()->transitionRunning());
        send(ui, QEvent::MouseButtonPress, QPointF(ui.window()->width() - 20, at.y()));
        send(ui, QEvent::MouseButtonRelease, QPointF(ui.window()->width() - 20, at.y()));
        settle(ui);
        // One screen and one request more than before, both from the tap that began the slide.
        QCOMPARE(ui.kinds().size(), before + 2);
        QCOMPARE(pageRequests(ui), 2);
    }

    // Sign-up, sign-in and create against a slow service: one request each,
    // one screen or pop-up, and OK pops the form only.
    void formsSendOnce()
    {
        UiHarness ui;
        startUp(ui);
        // The sign-in page goes beneath the form, so that a second tap on OK has a screen to pop
        // by mistake.
        ui.stack()->pushView(QStringLiteral("LoginPageView"));
        ui.stack()->pushView(QStringLiteral("RegisterNewUserView"));
        settle(ui);
        auto *form = ui.top();
        // Paired with the values by position, so keep both lists in the same order. The two
        // password fields get the same text.
        const QStringList fields{"userNameTextInput", "passwordTextInput", "verifyPasswordTextInput",
                                 "emailTextInput", "employementTextInput", "residenceTextInput"};
        const QStringList values{"zaleha", "sambal77", "sambal77", "z@example.com", "Guru", "Ipoh"};
        for (int i = 0; i < fields.size(); ++i)
            form->property(qPrintable(fields.at(i))).value<TextInputHint *>()->setText(values.at(i));
        QMetaObject::invokeMethod(form, "chooseDate", Q_ARG(int, 1990), Q_ARG(int, 1), Q_ARG(int, 1));
        ui.service.replyXml("save_user", "<user><id>9</id></user>");
        doubleTapSendsOnce(ui, QStringLiteral("signUpButton"));
        QVERIFY(ui.waitFor([&] { return !ui.popupMessages().isEmpty(); }));
        // The first pop-up is up; the extra 100 ms lets a second one appear, which the exact
        // comparison would catch.
        QTest::qWait(100);
        QCOMPARE(ui.popupMessages(), QStringList{"You have been registered successfully!"});
        doubleTap(ui, ui.find(QStringLiteral("button1")));
        settle(ui);
        QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", "LoginPageView"}));

        // Sign-in: one verify_user, one user home.
        ui.service.replyXml("verify_user", "<user><id>9</id><login>zaleha</login><email>z@example.com</email></user>");
        ui.service.replyXml("user_recipes", "No recipe found");
        auto *login = ui.top();
        login->property("userNameTextInput").value<TextInputHint *>()->setText(QStringLiteral("zaleha"));
        login->property("passwordTextInput").value<TextInputHint *>()->setText(QStringLiteral("sambal77"));
        doubleTapSendsOnce(ui, QStringLiteral("loginButton"));
        QVERIFY(ui.waitFor([&] { return ui.kinds().constLast() == QStringLiteral("LoginUserView"); }));
        settle(ui);
        // Clears whatever signing in left open, because the create step below waits for exactly
        // one pop-up.
        ui.closeAllPopups();
        QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", "LoginPageView", "LoginUserView"}));

        // Create: one recipe, one page 2.
        ui.stack()->pushView(QStringLiteral("CreateRecipeView"));
        settle(ui);
        auto *create = ui.top<CreateRecipeView>();
        create->recipeNameTI()->setText(QStringLiteral("Rendang"));
        ui.service.replyXml("create_recipe", "<recipe><recipe_id>77</recipe_id><name>Rendang</name></recipe>");
        doubleTapSendsOnce(ui, QStringLiteral("createRecipeButton"));
        QVERIFY(ui.waitFor([&] { return ui.popupMessages().size() == 1; }));
        doubleTap(ui, ui.find(QStringLiteral("button1")));
        settle(ui);
        // Skips the three screens already compared above: home, sign-in and user home.
        QCOMPARE(ui.kinds().mid(3), (QStringList{"CreateRecipeView", "CreateRecipePage2"}));
        QCOMPARE(ui.service.targets("create_recipe").size(), 1);
    }

    // While a photo uploads, "Cipta Kuvero" is disabled with the photo
    // buttons and a tap on it sends nothing: the recipe gets the new picture.
    void createWaitsForTheUpload_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(320, 480);
        QTest::newRow("tablet") << QSize(1280, 800);
    }
    void createWaitsForTheUpload()
    {
        QFETCH(QSize, size);
        UiHarness ui(size);
        startUp(ui);
        // Puts a user in place directly, without a trip through the sign-in page.
        ui.locator()->setCurrentUser(new UserVO);
        // Removes its files when it goes out of scope, so it has to live until the upload is over.
        QTemporaryDir dir;
        const QString path = Authoring::writePicture(dir, QStringLiteral("nasi.png"), QSize(200, 120));
        QVERIFY(QFileInfo::exists(path));
        ui.service.replyXml("xml/attachment/", "<ok/>");
        ui.service.replyXml("picture_id", "<picture><picture_id>555</picture_id></picture>");
        ui.service.replyXml("create_recipe", "<recipe><recipe_id>77</recipe_id><name>Nasi</name></recipe>");
        ui.stack()->pushView(QStringLiteral("CreateRecipeView"));
        settle(ui);
        auto *view = ui.top<CreateRecipeView>();
        view->recipeNameTI()->setText(QStringLiteral("Nasi"));
        view->attachImageButton_clickHandler();
        ui.picker.choose(QUrl::fromLocalFile(path));
        // Holding starts before the upload is asked for, so its request stays unanswered while the
        // button is checked.
        ui.service.setHolding(true);
        view->uploadImageButton_clickHandler();
        QVERIFY(ui.waitFor([&] { return ui.service.heldCount() == 1; }));
        ui.render();
        QQuickItem *create = ui.find(QStringLiteral("createRecipeButton"));
        QVERIFY(create);
        QVERIFY(!create->isEnabled());
        ui.shot(QStringLiteral("taps"), QStringLiteral("create-while-uploading-%1x%2").arg(size.width()).arg(size.height()));
        // Calls the handler directly, past the disabled button, to show that the handler itself
        // refuses during an upload.
        view->createRecipeButton_clickHandler();
        ui.service.setHolding(false);
        ui.service.releaseAll();
        QVERIFY(ui.waitFor([&] { return view->uploadedPictureId() == QStringLiteral("555"); }));
        QTRY_VERIFY(create->isEnabled());
        // Checked after the upload has ended, so it also shows that the early call was not saved
        // up and sent later.
        QVERIFY(ui.service.targets("create_recipe").isEmpty());
        view->createRecipeButton_clickHandler();
        QVERIFY(ui.waitFor([&] { return ui.service.targets("create_recipe").size() == 1; }));
        QVERIFY(ui.service.targets("create_recipe").constFirst().contains("picture_id=555"));
    }

    // A pop-up keeps the keyboard: Tab stays in it, typing and Enter never
    // reach the search field beneath.
    void popUpTakesTheKeyboard()
    {
        UiHarness ui;
        startUp(ui);
        QQuickItem *search = ui.find(QStringLiteral("searchTI"));
        QVERIFY(search);
        // Gives the field the focus first, so that the pop-up has something to take it from.
        search->forceActiveFocus();
        (new AlertPopUp)->show(QStringLiteral("Sila cuba lagi"));
        ui.render();
        QQuickItem *ok = ui.find(QStringLiteral("button1"));
        QVERIFY(ok);
        // With one button, each Tab must come back to it; a single step out to the screen beneath
        // fails at once.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(ui.window(), Qt::Key_Tab);
            QCOMPARE(ui.window()->activeFocusItem(), ok);
        }
        QTest::keyClick(ui.window(), Qt::Key_Backtab);
        QCOMPARE(ui.window()->activeFocusItem(), ok);
        // Read before typing and compared afterwards, so the check holds whatever the field
        // contained.
        const QString before = ui.top<NewHomeView>()->searchTI()->text();
        search->forceActiveFocus(); // even a field that has the focus gets no key
        for (const char c : {'a', 'y', 'a', 'm'})
            QTest::keyClick(ui.window(), c);
        QCOMPARE(ui.top<NewHomeView>()->searchTI()->text(), before);
        QTest::keyClick(ui.window(), Qt::Key_Return);
        ui.render();
        QVERIFY(ui.popupMessages().isEmpty()); // Enter pressed the pop-up's OK
        QVERIFY(ui.service.targets("search_recipe").isEmpty());
        QCOMPARE(ui.kinds(), QStringList{"NewHomeView"});

        // Two buttons: Tab goes from one to the other and back, never beneath.
        ui.stack()->pushView(QStringLiteral("UserRecipeDetailView"));
        ui.closeAllPopups();
        settle(ui);
        (new AlertWithButton)->show();
        ui.render();
        QQuickItem *yes = ui.find(QStringLiteral("btYes"));
        QQuickItem *no = ui.find(QStringLiteral("btNo"));
        QVERIFY(yes && no);
        // Each of the four steps must land on one of the two buttons, and the set shows that both
        // were reached: focus stuck on one would leave its size at 1.
        QSet<QQuickItem *> visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(ui.window(), Qt::Key_Tab);
            QQuickItem *focus = ui.window()->activeFocusItem();
            QVERIFY(focus == yes || focus == no);
            visited.insert(focus);
        }
        QCOMPARE(visited.size(), 2);
        ui.closeAllPopups();
    }
};

// Runs the private slots in the order they are declared, and a slot with a matching _data function
// once per row. The class is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TapsTest)
#include "tst_taps.moc"
