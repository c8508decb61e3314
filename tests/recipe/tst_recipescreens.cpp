/*
 * Drives the recipe detail screens against a scripted web service, covering loading, faults,
 * navigation and the author's edit links. A typical test scripts the reply, fills the shared list
 * and index of one screen kind, pushes the screen and waits for its spinner to stop before it
 * checks rows, record and requests. The reply has to be scripted before the push, because opening
 * the screen starts the fetch. Many tests run once per kind, since the kinds differ in how they
 * store lines, report faults, survive being covered and leave their index behind.
 */
#include <QtTest>

#include "DetailFixture.h"
#include "components/AlertWithButton.h"
#include "views/recipe/RecipeDetailView.h"
#include "vo/IngredientVO.h"
#include "vo/InstructionVO.h"

using namespace Detail;

class RecipeScreensTest : public QObject
{
    Q_OBJECT

    RecipeDetailView *openScreen(AppHarness &h, const QString &kind, int id = 42)
    {
        // The wanted recipe sits second, at index 1, behind a decoy with id 7. A screen that
        // ignored the index would load the wrong recipe and fail the checks on id and name.
        open(h.locator(), kind, {recipe(7, QStringLiteral("Other")), recipe(id, QStringLiteral("Rendang Tok"))}, 1);
        return h.push<RecipeDetailView>(kind);
    }

    static bool waitRows(RecipeDetailView *screen)
    {
        // The end of the spinner only says that loading is over, not that it succeeded: apart from
        // the own-recipe screen, a fault stops it too. After an empty body it keeps turning, so
        // this wait is of no use there.
        return AppHarness::waitFor([&] { return !screen->busyVisible(); });
    }

private slots:
    void showsEveryLineOnEveryScreen_data()
    {
        // addKinds() declares the leading kind column, so it has to run before the other columns
        // are added and each row must start with the kind.
        addKinds();
        QTest::addColumn<QStringList>("ingredients");
        QTest::addColumn<QStringList>("instructions");
        // The ampersand in the last line must come through the XML as a single plain character.
        const QStringList several{QStringLiteral("500 g daging"), QStringLiteral("2 cawan santan"),
                                  QStringLiteral("Garam & gula")};
        const QStringList steps{QStringLiteral("Tumis bahan kisar"), QStringLiteral("Masukkan daging")};
        for (const QString &kind : kinds()) {
            QTest::addRow("%s one", qPrintable(kind)) << kind << QStringList{QStringLiteral("1 kg ayam")}
                                                      << QStringList{QStringLiteral("Goreng")};
            QTest::addRow("%s several", qPrintable(kind)) << kind << several << steps;
        }
    }
    void showsEveryLineOnEveryScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, ingredients);
        QFETCH(QStringList, instructions);
        AppHarness h;
        h.service.replyXml("fetch_details", detailXml(42, ingredients, instructions));
        RecipeDetailView *screen = openScreen(h, kind);
        QVERIFY(screen);
        QVERIFY(screen->busyVisible());
        // The picture path is already there while the reply is pending, so it depends on the
        // list's record and not on the fetched details.
        QCOMPARE(screen->picturePath(), QStringLiteral("picture/image/42/p.jpg"));
        QVERIFY(waitRows(screen));

        // Exactly one request, for the recipe at index 1 and not for the decoy.
        QCOMPARE(h.service.targets(), QList<QByteArray>{"fetch_details?id=42"});
        QCOMPARE(screen->ingredientRows(), ingredients);
        QCOMPARE(screen->instructionRows(), instructions);
        QCOMPARE(screen->record()->kuveroName(), QStringLiteral("Rendang Tok"));

        // What the edit pages rely on: the own-recipe screen keeps the ids.
        KuveroesVO *shown = screen->record();
        QCOMPARE(shown->recepiIngredientsArray()->count(), ingredients.size());
        QCOMPARE(shown->recepiInstructionsArray()->count(), instructions.size());
        // The own-recipe screen stores its lines as IngredientVO and InstructionVO objects, which
        // carry ids. The other kinds store plain strings, for which objectAt() gives null.
        const bool records = kind == u"UserRecipeDetailView";
        auto *firstIngredient = shown->recepiIngredientsArray()->objectAt<IngredientVO>(0);
        auto *lastStep = shown->recepiInstructionsArray()->objectAt<InstructionVO>(int(instructions.size()) - 1);
        if (records) {
            QVERIFY(firstIngredient && lastStep);
            QCOMPARE(firstIngredient->ingredientId(), 100);
            QCOMPARE(firstIngredient->ingredientName(), ingredients.first());
            // Step ids count up from 200 in the reply, so the last of two steps has 200 + 2 - 1 =
            // 201 and a lone step has 200.
            QCOMPARE(lastStep->instructionId(), 200 + int(instructions.size()) - 1);
        } else {
            QVERIFY(!firstIngredient);
            QCOMPARE(shown->recepiIngredientsArray()->at(0).toString(), ingredients.first());
            QCOMPARE(shown->recepiInstructionsArray()->at(0).toString(), instructions.first());
        }
        QVERIFY(h.popupMessages().isEmpty());
    }

    void aMissingGroupLeavesItsRowsEmpty_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("withIngredients");
        QTest::addColumn<bool>("withInstructions");
        QTest::newRow("no ingredients") << QStringLiteral("SearchedRecipeDetailView") << false << true;
        // The own-recipe screen gets its own row here because it builds objects from the lines
        // where the others keep strings.
        QTest::newRow("own, no ingredients") << QStringLiteral("UserRecipeDetailView") << false << true;
        QTest::newRow("no instructions") << QStringLiteral("LatestRecipeDetailView") << true << false;
    }
    void aMissingGroupLeavesItsRowsEmpty()
    {
        QFETCH(QString, kind);
        QFETCH(bool, withIngredients);
        QFETCH(bool, withInstructions);
        AppHarness h;
        // One line is passed for each group, but a false flag leaves that group out of the XML
        // altogether. The screen must take this as zero rows, not as a fault, and still finish
        // loading.
        h.service.replyXml("fetch_details", detailXml(42, {QStringLiteral("Bawang")}, {QStringLiteral("Kacau")},
                                                      withIngredients, withInstructions));
        RecipeDetailView *screen = openScreen(h, kind);
        QVERIFY(waitRows(screen));
        QCOMPARE(screen->ingredientRows().size(), withIngredients ? 1 : 0);
        QCOMPARE(screen->instructionRows().size(), withInstructions ? 1 : 0);
        QVERIFY(h.popupMessages().isEmpty());
    }

    void repliesWithoutARecipe()
    {
        AppHarness h;
        // A bare text: nothing read, the spinner goes.
        h.service.replyText("fetch_details", "No recipe found");
        RecipeDetailView *screen = openScreen(h, QStringLiteral("SearchedRecipeDetailView"));
        QVERIFY(waitRows(screen));
        QVERIFY(screen->ingredientRows().isEmpty());

        // An empty body: the spinner keeps turning, back and the links still work.
        h.service.reset();
        h.service.always("fetch_details", FakeService::empty());
        h.stack()->popView();
        screen = openScreen(h, QStringLiteral("LatestRecipeDetailView"));
        QVERIFY(h.service.waitForRequests(1));
        // The request has arrived, but its empty answer may still be on the way. The pause gives
        // the screen time to handle it, so a spinner that wrongly stopped would be noticed.
        QTest::qWait(100);
        QVERIFY(screen->busyVisible());
        screen->emailRecipeButton_clickHandler();
        QCOMPARE(h.kinds().last(), QStringLiteral("EmailRecipeView"));
        h.stack()->popView();
        // The screen is asked for again instead of reusing the pointer: this kind is discarded
        // while the email page covers it, so the old pointer may no longer be valid.
        h.top<RecipeDetailView>()->kuveroDetailPageBackButton_clickHandler();
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
    }

    void reopeningShowsEachLineOnce_data()
    {
        addKinds();
        for (const QString &kind : kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void reopeningShowsEachLineOnce()
    {
        QFETCH(QString, kind);
        AppHarness h;
        h.service.replyXml("fetch_details", detailXml(42, {QStringLiteral("Bawang"), QStringLiteral("Cili")},
                                                      {QStringLiteral("Kisar")}));
        RecipeDetailView *screen = openScreen(h, kind);
        QVERIFY(waitRows(screen));
        // Kept to show later that the second visit works on the very same record, which by then
        // already holds the lines of the first.
        KuveroesVO *shown = screen->record();
        screen->kuveroDetailPageBackButton_clickHandler();
        h.settle();

        // The list screen sets the index again and pushes a new screen.
        setIndex(h.locator(), kind, 1);
        // Setting the index anew is needed because back leaves it at -1 for the catalogue and
        // own-recipe kinds.
        screen = h.push<RecipeDetailView>(kind);
        QVERIFY(waitRows(screen));
        QCOMPARE(screen->record(), shown);
        QCOMPARE(screen->ingredientRows(), (QStringList{"Bawang", "Cili"}));
        QCOMPARE(screen->instructionRows(), QStringList{"Kisar"});
        // Loading must replace the lines, not add to them. Appending on the second visit would
        // give 4 ingredients and 2 steps here.
        QCOMPARE(shown->recepiIngredientsArray()->count(), 2);
        QCOMPARE(shown->recepiInstructionsArray()->count(), 1);
    }

    void returnFromTheEmailScreen_data()
    {
        addKinds();
        QTest::addColumn<bool>("requestsAgain");
        // Search and latest screens are destroyed when covered and built again on return, which
        // costs a second request. Catalogue and own-recipe screens stay alive underneath and keep
        // their rows.
        QTest::newRow("search") << QStringLiteral("SearchedRecipeDetailView") << true;
        QTest::newRow("latest") << QStringLiteral("LatestRecipeDetailView") << true;
        QTest::newRow("catalogue") << QStringLiteral("ListOfKuveroDetailView") << false;
        QTest::newRow("own") << QStringLiteral("UserRecipeDetailView") << false;
    }
    void returnFromTheEmailScreen()
    {
        QFETCH(QString, kind);
        QFETCH(bool, requestsAgain);
        AppHarness h;
        h.service.replyXml("fetch_details", detailXml(42, {QStringLiteral("Bawang")}, {QStringLiteral("Kisar")}));
        RecipeDetailView *screen = openScreen(h, kind);
        QVERIFY(waitRows(screen));
        // A QPointer turns null when its object is deleted, so it can tell a destroyed screen from
        // a kept one without touching freed memory.
        QPointer<RecipeDetailView> first(screen);

        screen->emailRecipeButton_clickHandler();
        QCOMPARE(h.kinds().last(), QStringLiteral("EmailRecipeView"));
        h.settle();
        QCOMPARE(first.isNull(), requestsAgain); // the covered screen is discarded or kept
        h.stack()->popView();
        screen = h.top<RecipeDetailView>();
        QVERIFY(screen);
        QVERIFY(waitRows(screen));
        // The rows are already shown; the extra time lets a surplus request reach the service
        // before the requests are counted.
        QTest::qWait(50);

        QCOMPARE(h.service.requestCount(), requestsAgain ? 2 : 1);
        // For a discarded screen first.data() is null while the new screen is not, so the
        // comparison gives false. For a kept screen both are the same pointer.
        QCOMPARE(screen == first.data(), !requestsAgain);
        QCOMPARE(screen->ingredientRows(), QStringList{"Bawang"});
        // The record outlives the discarded screen, so for the search and latest kinds a second
        // load ran into the same array and must still leave one line.
        QCOMPARE(screen->record()->recepiIngredientsArray()->count(), 1);
    }

    void faultOfEachScreen_data()
    {
        addKinds();
        QTest::addColumn<QString>("message");
        // This is the popup's navClose value. With "close", pressing OK also leaves the screen; an
        // empty value only dismisses the popup.
        QTest::addColumn<QString>("mode");
        const QString data = QStringLiteral("Error Retrieving Data, Please check the Internet Connection!");
        // The messages are compared character by character, so a change of wording in a view needs
        // the same change here.
        QTest::newRow("search") << QStringLiteral("SearchedRecipeDetailView") << data << QString();
        QTest::newRow("latest") << QStringLiteral("LatestRecipeDetailView") << data << QString();
        QTest::newRow("catalogue") << QStringLiteral("ListOfKuveroDetailView")
                                   << QStringLiteral("Error sending request, please check your internet conectivity!")
                                   << QString();
        QTest::newRow("own") << QStringLiteral("UserRecipeDetailView")
                             << QStringLiteral("Error Retrieving kuvero detail data, please check your internet connection")
                             << QStringLiteral("close");
    }
    void faultOfEachScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, mode);
        AppHarness h;
        h.service.always("fetch_details", FakeService::status(500));
        h.stack()->pushView(QStringLiteral("FaqView")); // something to return to
        RecipeDetailView *screen = openScreen(h, kind);
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        QCOMPARE(h.popupMessages(), QStringList{message});
        QCOMPARE(AlertPopUp::openPopUps().last()->navClose(), mode);
        const bool own = mode == u"close";
        // Only the own-recipe screen keeps its spinner after a fault, and it is also the one that
        // OK closes.
        QCOMPARE(screen->busyVisible(), own);

        h.pressOk();
        // FaqView lies directly under the detail screen, so it is what shows once the own-recipe
        // screen has been popped.
        QCOMPARE(h.kinds().last(), own ? QStringLiteral("FaqView") : kind);
    }

    // A fault that arrives under another screen must not pop that screen.
    void aCloseFaultUnderAnotherScreen()
    {
        AppHarness h;
        h.service.always("fetch_details", FakeService::status(500));
        // Holding the reply lets the test choose the moment of failure: the request is sent,
        // GlossaryView then covers the screen, and only release(0) delivers the status 500.
        h.service.setHolding(true);
        openScreen(h, QStringLiteral("UserRecipeDetailView"));
        QVERIFY(h.waitFor([&] { return h.service.heldCount() == 1; }));
        h.stack()->pushView(QStringLiteral("GlossaryView"));
        h.service.release(0);
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        // The same fault carries "close" when its screen is on top. Here the mode must be empty,
        // otherwise pressing OK would pop GlossaryView.
        QCOMPARE(AlertPopUp::openPopUps().last()->navClose(), QString());
        h.pressOk();
        QCOMPARE(h.kinds().last(), QStringLiteral("GlossaryView"));
    }

    void anIndexOutsideItsListShowsAnEmptyRecipe_data()
    {
        addKinds();
        QTest::addColumn<int>("index");
        for (const QString &kind : kinds()) {
            QTest::addRow("%s -1", qPrintable(kind)) << kind << -1;
            // The list holds two recipes, so 2 is the first index past its end. The other case,
            // -1, is the value that back leaves behind on some kinds.
            QTest::addRow("%s past the end", qPrintable(kind)) << kind << 2;
        }
    }
    void anIndexOutsideItsListShowsAnEmptyRecipe()
    {
        QFETCH(QString, kind);
        QFETCH(int, index);
        AppHarness h;
        // Signing in makes sure the edit links are hidden because the recipe is missing, not
        // because nobody is signed in.
        signIn(h);
        open(h.locator(), kind, {recipe(1, QStringLiteral("A")), recipe(2, QStringLiteral("B"))}, index);
        auto *screen = h.push<RecipeDetailView>(kind);
        QVERIFY(!screen->record());
        QVERIFY(screen->recipeMissing());
        QCOMPARE(screen->missingRecipeText(), QStringLiteral("Maaf, kuvero ini tidak dijumpai."));
        QVERIFY(!screen->busyVisible());
        QVERIFY(!screen->editLinksVisible());
        // The handlers are called directly, whatever the screen shows of their buttons, so they
        // have to check for a missing record themselves: no fetch, no email page and no post may
        // follow.
        screen->emailRecipeButton_clickHandler();
        screen->fShare_clickHandler();
        h.settle();
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);
        QCOMPARE(h.kinds().last(), kind);
        QVERIFY(h.social.calls.filter(QStringLiteral("api")).isEmpty());
    }

    void backButton_data()
    {
        addKinds();
        QTest::addColumn<bool>("resetsIndex");
        QTest::newRow("search") << QStringLiteral("SearchedRecipeDetailView") << false;
        QTest::newRow("latest") << QStringLiteral("LatestRecipeDetailView") << false;
        // These two kinds put the shared index back to -1 on leaving. The search and latest kinds
        // leave it at the opened recipe, which openScreen() placed at 1.
        QTest::newRow("catalogue") << QStringLiteral("ListOfKuveroDetailView") << true;
        QTest::newRow("own") << QStringLiteral("UserRecipeDetailView") << true;
    }
    void backButton()
    {
        QFETCH(QString, kind);
        QFETCH(bool, resetsIndex);
        AppHarness h;
        // The reply never arrives in this test, so back is pressed while the screen is still
        // loading.
        h.service.setHolding(true);
        h.stack()->pushView(QStringLiteral("FaqView"));
        RecipeDetailView *screen = openScreen(h, kind);
        screen->kuveroDetailPageBackButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "FaqView"}));
        QCOMPARE(indexFor(h.locator(), kind), resetsIndex ? -1 : 1);
    }

    void ownRecipeLinks()
    {
        AppHarness h;
        signIn(h);
        h.service.setHolding(true);
        auto *screen = qobject_cast<RecipeDetailView *>(openScreen(h, QStringLiteral("UserRecipeDetailView")));
        QCOMPARE(h.locator()->myNav(), h.stack());
        QVERIFY(screen->editLinksVisible());

        // The handler is looked up by name at run time. Renaming it in the view would still
        // compile, so the strings in this file have to be changed along with it.
        QMetaObject::invokeMethod(screen, "deleteRecipeButton_clickHandler");
        QCOMPARE(h.stack()->popups()->count(), 1);
        QVERIFY(qobject_cast<AlertWithButton *>(h.stack()->popups()->objectAt(0)));
        // The popup is cleared away first, so that the edit link is tried from the plain screen.
        h.closeAllPopups();

        QMetaObject::invokeMethod(screen, "editRecipeButton_clickHandler");
        QCOMPARE(h.kinds().last(), QStringLiteral("EditRecipe1"));
        h.stack()->popView();
        QCOMPARE(h.top(), screen); // kept alive under the edit page
    }

    void ownRecipeLinksOnlyForTheSignedInAuthor_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<int>("authorId");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("visible");
        QTest::newRow("own") << QStringLiteral("aminah") << 7 << true << true;
        QTest::newRow("another author") << QStringLiteral("bakar") << 9 << true << false;
        // With an author id of 0 the name decides: "aminah" matches the signed-in member and
        // "bakar" does not. With an id present, the member's own recipe carries 7 and the
        // stranger's 9.
        QTest::newRow("own, by name only") << QStringLiteral("aminah") << 0 << true << true;
        QTest::newRow("another, by name only") << QStringLiteral("bakar") << 0 << true << false;
        QTest::newRow("signed out") << QStringLiteral("aminah") << 7 << false << false;
    }
    void ownRecipeLinksOnlyForTheSignedInAuthor()
    {
        QFETCH(QString, author);
        QFETCH(int, authorId);
        QFETCH(bool, signedIn);
        QFETCH(bool, visible);
        AppHarness h;
        signIn(h);
        if (!signedIn)
            h.settings.clear(); // sign-out clears the store, keeps currentUser
        h.service.setHolding(true);
        open(h.locator(), QStringLiteral("UserRecipeDetailView"), {recipe(5, QStringLiteral("Laksa"), author, authorId)}, 0);
        auto *screen = h.push<RecipeDetailView>(QStringLiteral("UserRecipeDetailView"));
        QCOMPARE(screen->editLinksVisible(), visible);
        // Both handlers run even when the links are hidden, and must then do nothing. When the
        // edit link does open its page, the screen stays alive underneath, so the second call
        // still has a valid object.
        QMetaObject::invokeMethod(screen, "editRecipeButton_clickHandler");
        QMetaObject::invokeMethod(screen, "deleteRecipeButton_clickHandler");
        QCOMPARE(h.kinds().last(), visible ? QStringLiteral("EditRecipe1") : QStringLiteral("UserRecipeDetailView"));
    }

    void aListRefilledWhileCoveredIsNeverActedOn()
    {
        AppHarness h;
        signIn(h);
        h.service.replyXml("fetch_details", detailXml(42, {QStringLiteral("Bawang")}, {}));
        RecipeDetailView *screen = openScreen(h, QStringLiteral("UserRecipeDetailView"));
        QVERIFY(waitRows(screen));
        QVERIFY(screen->editLinksVisible());
        QSignalSpy changed(screen, &RecipeDetailView::recordChanged);

        // An author list fills the same shared list while the screen is covered.
        h.stack()->pushView(QStringLiteral("GlossaryView"));
        // The refill is chosen to look plausible: index 1 is valid and the author's name matches
        // the signed-in member. Only the identity of the record shows that recipe 91 is not the
        // one the screen was opened for.
        open(h.locator(), QStringLiteral("UserRecipeDetailView"),
             {recipe(90, QStringLiteral("Bukan milik saya"), QStringLiteral("aminah")),
              recipe(91, QStringLiteral("Juga bukan"), QStringLiteral("aminah"))}, 1);
        h.settle();
        h.stack()->popView();
        QCOMPARE(h.top(), screen);
        QVERIFY(!changed.isEmpty());
        // The screen gives up its record instead of moving to the new entry at that index.
        // Otherwise edit and delete would act on a recipe the user never opened.
        QVERIFY(!screen->record());
        QVERIFY(!screen->editLinksVisible());
        QMetaObject::invokeMethod(screen, "editRecipeButton_clickHandler");
        QMetaObject::invokeMethod(screen, "deleteRecipeButton_clickHandler");
        QCOMPARE(h.kinds().last(), QStringLiteral("UserRecipeDetailView"));
        QCOMPARE(h.stack()->popups()->count(), 0);
    }

    // The author list hands its tapped recipe (a copy) as the screen's data.
    void aRecordHandedAsData()
    {
        AppHarness h;
        h.service.replyXml("fetch_details", detailXml(61, {QStringLiteral("Tepung")}, {QStringLiteral("Uli")}));
        // The shared list holds a different recipe, id 5. The request for id 61 proves that the
        // handed record takes precedence over list and index.
        open(h.locator(), QStringLiteral("LatestRecipeDetailView"), {recipe(5, QStringLiteral("Latest"))}, 0);
        auto *given = recipe(61, QStringLiteral("Roti Jala"), QStringLiteral("bakar"), 9);
        // The stack owns the record in case the test ends early. Deleting it by hand further down
        // is fine as well, because a QObject removes itself from its parent.
        given->setParent(h.stack());
        h.stack()->pushView(QStringLiteral("LatestRecipeDetailView"), QVariant::fromValue(static_cast<QObject *>(given)));
        auto *screen = h.top<RecipeDetailView>();
        QVERIFY(waitRows(screen));
        QCOMPARE(h.service.targets(), QList<QByteArray>{"fetch_details?id=61"});
        QCOMPARE(screen->record(), given);
        QCOMPARE(screen->instructionRows(), QStringList{"Uli"});
        QCOMPARE(given->recepiIngredientsArray()->at(0).toString(), QStringLiteral("Tepung"));
        // Refilling the shared list changes nothing here; losing the record does.
        h.locator()->setLatestKuveresArray(new ObservableList);
        QCOMPARE(screen->record(), given);
        delete given;
        // The screen must notice that the record was deleted and report it as missing, instead of
        // keeping a dangling pointer.
        QVERIFY(screen->recipeMissing());
    }

    void rowsAreAPictureOfTheReply()
    {
        AppHarness h;
        signIn(h);
        h.service.replyXml("fetch_details", detailXml(42, {QStringLiteral("Bawang")}, {QStringLiteral("Kisar")}));
        RecipeDetailView *screen = openScreen(h, QStringLiteral("UserRecipeDetailView"));
        QVERIFY(waitRows(screen));
        // An edit page adds a line to the record; this screen keeps what it showed.
        auto *added = new IngredientVO;
        added->setIngredientName(QStringLiteral("Halia"));
        screen->record()->recepiIngredientsArray()->append(added);
        // The record's array now holds two lines while the screen still shows one: its rows were
        // taken when the reply came and do not follow the array.
        QCOMPARE(screen->ingredientRows(), QStringList{"Bawang"});
    }
};

QTEST_MAIN(RecipeScreensTest)
#include "tst_recipescreens.moc"
