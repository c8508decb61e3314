/*
 * Exercises editing and deleting the signed-in user's own recipes, and the refusal to touch a
 * recipe that belongs to someone else. The screens find their recipe through two locator values,
 * kuveresArray and userRecipesArrayIndex, so the tests steer them by refilling that list or moving
 * that index. EditRecipe1 saves the details, EditRecipe2 and CreateRecipePage2 handle the lines,
 * AlertWithButton confirms a delete, and OwnRecipe::current() gives the record at the index if it
 * is the user's. The list and index must be set before a form is pushed, since it fills its fields
 * from them.
 */
#include <QtTest>

#include "AuthoringFixture.h"
#include "components/AlertWithButton.h"
#include "views/authoring/CreateRecipePage2.h"
#include "views/authoring/EditRecipe1.h"
#include "views/authoring/EditRecipe2.h"
#include "model/OwnRecipe.h"

using namespace Authoring;

namespace {
// Matches the record at index 1, id 12. It holds no lines and no picture id, so a test can tell
// that a save leaves those of the edited record alone.
const QByteArray kUpdated = "<recipe><recipe_id>12</recipe_id><name>Nasi Dagang</name>"
                            "<description>Baru</description><serving>6 orang</serving></recipe>";

void edit(EditRecipe1 *page, const QString &name, const QString &serving, const QString &description)
{
    page->recipeNameTI()->setText(name);
    page->servingTI()->setText(serving);
    page->setDescriptionTA(description);
}

// Another author's list, as the by-author screen leaves it in kuveresArray.
void refillWithAnotherAuthor(AppHarness &h)
{
    // The list is replaced while userRecipesArrayIndex stays as it was, so index 1 now leads to
    // recipe 52 of user 8 instead of the user's own recipe 12.
    fillKuveres(h, recipesBy(3, 51, QStringLiteral("other"), 8));
}

// The caller does not delete the dialog. It goes away by itself once it is done, which is why the
// tests hold it in a QPointer and check for null.
AlertWithButton *openConfirmation()
{
    auto *confirmation = new AlertWithButton;
    confirmation->show();
    return confirmation;
}
} // namespace

class EditRecipeTest : public QObject
{
    Q_OBJECT

private slots:
    // othersRecipesAreRefused() switches the static delete flags on, so they are cleared before
    // each test and row.
    void init() { clearRowFlags(); }

    void formShowsTheRecipe()
    {
        AppHarness h;
        // Index 1 selects id 11 + 1 = 12, whose stored values must fill the form.
        ownRecipes(h, 1);
        auto *page = h.push<EditRecipe1>(QStringLiteral("EditRecipe1"));
        QCOMPARE(page->recipeNameTI()->text(), QStringLiteral("Recipe 12"));
        QCOMPARE(page->servingTI()->text(), QStringLiteral("4 orang"));
        QCOMPARE(page->descriptionTA(), QStringLiteral("About Recipe 12"));
        QCOMPARE(page->tagTI()->text(), QString());
        QVERIFY(page->notice().isEmpty());
    }

    // The recipe's own id and its own picture id go back to the service.
    void saveSendsTheRecipesOwnIds()
    {
        AppHarness h;
        ownRecipes(h, 2);
        // 91 is a decoy: a save that took the id of the last created recipe would send it. Index 2
        // gives 11 + 2 = 13 instead. The reply names recipe 12, which does not matter here because
        // the request is what gets checked.
        h.locator()->setNewlyGeneratedRecipeId(91);
        h.service.replyXml("update_recipe", kUpdated);
        auto *page = h.push<EditRecipe1>(QStringLiteral("EditRecipe1"));
        edit(page, QStringLiteral("Nasi Dagang"), QStringLiteral("6 orang"), QStringLiteral("Baru & sedap"));
        page->saveRecipeButton_clickHandler();
        QVERIFY(h.service.waitForRequests(1));
        QCOMPARE(h.service.targets(),
                 QList<QByteArray>{"update_recipe?id=13&name=Nasi%20Dagang&serving=6%20orang"
                                   "&description=Baru%20%26%20sedap&picture_id=13"});
    }

    void successfulSave()
    {
        AppHarness h;
        KuveroesVO *record = ownRecipes(h, 1);
        h.service.replyXml("update_recipe", kUpdated);
        auto *page = h.push<EditRecipe1>(QStringLiteral("EditRecipe1"));
        edit(page, QStringLiteral("Nasi Dagang"), QStringLiteral("6 orang"), QStringLiteral("Baru"));
        page->saveRecipeButton_clickHandler();
        // A save appends the reply as a fourth record and also writes the values into the edited
        // one. The growing count is the signal to wait for, because success shows no pop-up.
        QVERIFY(h.waitFor([&] { return h.locator()->kuveresArray()->count() == 4; }));

        QVERIFY(h.popupMessages().isEmpty());
        QCOMPARE(h.locator()->newlyGeneratedRecipeId(), 12);
        KuveroesVO *saved = recordAt(h, 3);
        QCOMPARE(saved->kuveroId(), 12);
        QCOMPARE(saved->kuveroName(), QStringLiteral("Nasi Dagang"));
        // createRecipe() must hold the appended object itself, while the index stays on the edited
        // record at 1. After a create, by contrast, the index moves to the new last record.
        QCOMPARE(h.locator()->createRecipe()->recipeVO(), saved);
        QCOMPARE(h.locator()->userRecipesArrayIndex(), 1);
        // The recipe being edited holds what was saved, lines and picture untouched.
        QCOMPARE(recordAt(h, 1), record);
        QCOMPARE(record->kuveroName(), QStringLiteral("Nasi Dagang"));
        QCOMPARE(record->kuveroServing(), QStringLiteral("6 orang"));
        QCOMPARE(record->kuveroDescription(), QStringLiteral("Baru"));
        QCOMPARE(record->pictureId(), 12);
        QCOMPARE(record->recepiIngredientsArray()->count(), 3);

        // Built again after a visit to page 2, the form shows the saved values,
        // and a second save sends them, not the old ones.
        page->editdetailsButton_clickHandler();
        h.top<EditRecipe2>()->editPage2BackButton_clickHandler();
        auto *again = h.top<EditRecipe1>();
        QVERIFY(again && again != page);
        QCOMPARE(again->recipeNameTI()->text(), QStringLiteral("Nasi Dagang"));
        QCOMPARE(again->servingTI()->text(), QStringLiteral("6 orang"));
        QCOMPARE(again->descriptionTA(), QStringLiteral("Baru"));
        again->saveRecipeButton_clickHandler();
        QVERIFY(h.service.waitForRequests(2));
        QCOMPARE(h.service.targets().value(1),
                 QByteArray("update_recipe?id=12&name=Nasi%20Dagang&serving=6%20orang&description=Baru&picture_id=12"));
    }

    void replyWithoutRecipeChangesNothing()
    {
        AppHarness h;
        KuveroesVO *record = ownRecipes(h, 1);
        h.service.replyText("update_recipe", "Recipe not updated");
        auto *page = h.push<EditRecipe1>(QStringLiteral("EditRecipe1"));
        edit(page, QStringLiteral("Nasi Dagang"), QStringLiteral("6 orang"), QStringLiteral("Baru"));
        page->saveRecipeButton_clickHandler();
        QVERIFY(h.service.waitForRequests(1));
        // Nothing visible follows such a reply, so a fixed pause has to pass before the unchanged
        // list means anything.
        QTest::qWait(100);
        QCOMPARE(h.locator()->kuveresArray()->count(), 3);
        QCOMPARE(record->kuveroName(), QStringLiteral("Recipe 12"));
        QVERIFY(h.popupMessages().isEmpty());
    }

    void saveFaultKeepsTheFieldsAndTheRecipe_data()
    {
        // The rows cover both places where a fault can show. The column for the other place is
        // left empty and is compared too, so a message in both fails.
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::addColumn<QStringList>("popups");
        QTest::addColumn<QString>("faultLabel");
        QTest::newRow("no answer") << FakeService::status(500)
                                   << QStringList{"Error sending request, please check your internet connection!"}
                                   << QString();
        // Refused in words: the reason shows on the form, not as a lost connection.
        QTest::newRow("name too long") << FakeService::refusal(400, "name is longer than 200 characters")
                                       << QStringList{} << "name is longer than 200 characters";
    }
    void saveFaultKeepsTheFieldsAndTheRecipe()
    {
        QFETCH(FakeService::Answer, answer);
        QFETCH(QStringList, popups);
        QFETCH(QString, faultLabel);
        AppHarness h;
        KuveroesVO *record = ownRecipes(h, 1);
        h.service.always("update_recipe", answer);
        auto *page = h.push<EditRecipe1>(QStringLiteral("EditRecipe1"));
        edit(page, QStringLiteral("Nasi Dagang"), QStringLiteral("6 orang"), QStringLiteral("Baru"));
        page->saveRecipeButton_clickHandler();
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty() || !page->faultLabel().isEmpty(); }));
        h.settle();
        QCOMPARE(h.popupMessages(), popups);
        QCOMPARE(page->faultLabel(), faultLabel);
        QCOMPARE(page->recipeNameTI()->text(), QStringLiteral("Nasi Dagang"));
        QCOMPARE(page->descriptionTA(), QStringLiteral("Baru"));
        // The typed values stay in the form while the record keeps its old name: it is to be
        // written after a good reply, not when the request goes out.
        QCOMPARE(record->kuveroName(), QStringLiteral("Recipe 12"));
        QCOMPARE(h.locator()->kuveresArray()->count(), 3);
    }

    void navigation()
    {
        AppHarness h;
        ownRecipes(h, 1);
        auto *page = h.push<EditRecipe1>(QStringLiteral("EditRecipe1"));
        page->editdetailsButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "EditRecipe1", "EditRecipe2"}));
        // The first page is looked up again and `page` is not reused, because EditRecipe1 is built
        // anew when page 2 is popped.
        h.top<EditRecipe2>()->editPage2BackButton_clickHandler();
        h.top<EditRecipe1>()->createRecipePageBackButton_clickHandler();
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
    }

    // kuveresArray refilled with another author's list while the own-recipe
    // screens were covered: nothing of that list is changed, and the user is told.
    void othersRecipesAreRefused_data()
    {
        // The words in a row steer the test: "page 2" picks CreateRecipePage2, "ingredient" or
        // "instruction" picks the list, and "add" means typing a line instead of tapping delete.
        QTest::addColumn<QString>("action");
        QTest::newRow("save") << "save";
        QTest::newRow("add ingredient") << "add ingredient";
        QTest::newRow("add instruction") << "add instruction";
        QTest::newRow("delete ingredient") << "delete ingredient";
        QTest::newRow("delete instruction") << "delete instruction";
        QTest::newRow("delete recipe") << "delete recipe";
        QTest::newRow("page 2 add") << "page 2 add";
        QTest::newRow("page 2 delete") << "page 2 delete";
    }

    void othersRecipesAreRefused()
    {
        QFETCH(QString, action);
        AppHarness h;
        ownRecipes(h, 1);
        // 52 is the id of the foreign record at index 1 (51 + 1), so page 2 would find a match if
        // it went by the new recipe id without checking the owner.
        h.locator()->setNewlyGeneratedRecipeId(52);
        // A good answer is ready, so a save that slipped through would be carried out and caught
        // by the checks at the end.
        h.service.replyXml("update_recipe", kUpdated);
        h.push<EditRecipe1>(QStringLiteral("EditRecipe1"));
        h.push<View>(QStringLiteral("CategoriesView")); // covered while another list loads
        refillWithAnotherAuthor(h);
        KuveroesVO *foreign = recordAt(h, 1);
        // One line of each kind gives a delete at row 0 something to remove. With empty lists the
        // delete rows would pass for want of a target.
        foreign->recepiIngredientsArray()->append(ingredient(501, QStringLiteral("garam")));
        foreign->recepiInstructionsArray()->append(instruction(601, QStringLiteral("Goreng")));
        h.stack()->popView();

        if (action == QLatin1String("save")) {
            // Back on top, the form must judge ownership by the list as it is now, not as it was
            // when first pushed.
            auto *page = h.top<EditRecipe1>();
            QCOMPARE(page->notice(), OwnRecipe::refusal());
            QCOMPARE(page->recipeNameTI()->text(), QString()); // nothing of the other recipe shows
            edit(page, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
            page->saveRecipeButton_clickHandler();
        } else if (action == QLatin1String("delete recipe")) {
            QPointer<AlertWithButton> confirmation = openConfirmation();
            // For a recipe that is not the user's, yes closes the dialog without a request. For an
            // own recipe it stays open until the reply.
            confirmation->btYes_clickHandler();
            h.settle();
            QVERIFY(!confirmation);
        } else {
            const bool page2 = action.startsWith(QLatin1String("page 2"));
            if (page2)
                h.push<View>(QStringLiteral("CreateRecipePage2"));
            else
                h.top<EditRecipe1>()->editdetailsButton_clickHandler();
            // Both kinds of page are driven through a plain View, by property and handler name, so
            // that one body serves EditRecipe2 and CreateRecipePage2.
            View *top = h.top();
            QVERIFY(top->property("notice").toString().size() > 0);
            QVERIFY(!top->property("localIngredientsList").value<ObservableList *>());
            // The "page 2" rows name no list, hence the extra condition that sends them to the
            // ingredient side.
            const bool ingredientSide = action.contains(QLatin1String("ingredient")) || page2;
            auto *field = top->property(ingredientSide ? "ingredientsListTextInput" : "instructionsListTextInput")
                              .value<TextInputHint *>();
            if (action.contains(QLatin1String("add"))) {
                field->setText(QStringLiteral("lada"));
                field->keyPressed(13);
                QCOMPARE(field->text(), QStringLiteral("lada")); // kept for later
            } else if (ingredientSide) {
                // The tap handler receives just a row number. The static flag is what marks the
                // tap as a delete, so it has to be set first.
                IngredientsListsItemRenderer::setIsDelete(true);
                QMetaObject::invokeMethod(top, "localIngredientsList_clickHandler", Q_ARG(int, 0));
            } else {
                InstructionListItemRenderer::setIsDelete(true);
                QMetaObject::invokeMethod(top, "localInstructionsList_clickHandler", Q_ARG(int, 0));
            }
        }
        // Page 2 has no recipe of the user's to work on and says that.
        const QString expected = action.startsWith(QLatin1String("page 2")) ? h.top()->property("notice").toString()
                                                                             : OwnRecipe::refusal();
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        // The pause leaves time for a second pop-up or a stray request; exactly one message and no
        // request may be there afterwards.
        QTest::qWait(50);
        QCOMPARE(h.popupMessages(), QStringList{expected});
        QCOMPARE(h.service.requestCount(), 0);
        QCOMPARE(foreign->kuveroName(), QStringLiteral("Recipe 52"));
        QCOMPARE(foreign->recepiIngredientsArray()->count(), 1);
        QCOMPARE(foreign->recepiInstructionsArray()->count(), 1);
        QCOMPARE(h.locator()->kuveresArray()->count(), 3);
    }

    // An index outside the list (the user's home was left with -1) is refused too.
    void noRecipeAtTheIndex()
    {
        AppHarness h;
        ownRecipes(h, 1);
        h.locator()->setUserRecipesArrayIndex(-1);
        auto *page = h.push<EditRecipe1>(QStringLiteral("EditRecipe1"));
        page->saveRecipeButton_clickHandler();
        page->editdetailsButton_clickHandler();
        auto *page2 = h.top<EditRecipe2>();
        page2->ingredientsListTextInput()->setText(QStringLiteral("lada"));
        page2->ingredientsListTextInput()->keyPressed(13);
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);
        // One message is for the save and one for the added line. Opening the form and moving on
        // to page 2 raise none of their own.
        QCOMPARE(h.popupMessages().size(), 2);
    }

    // Opening the author's list of the signed-in user themselves still counts as own.
    void ownRecipeByLoginWhenTheListHasNoUserId()
    {
        AppHarness h;
        signIn(h, 7, QStringLiteral("chef"));
        QByteArray xml = recipesBy(2, 11, QStringLiteral("chef"), 7);
        // With this element gone the records carry no owner id, so ownership has to rest on the
        // author's login, "chef".
        xml.replace("<user-id type=\"integer\">7</user-id>", "");
        fillKuveres(h, xml);
        h.locator()->setUserRecipesArrayIndex(0);
        QVERIFY(OwnRecipe::current(h.locator()));
        // The list is unchanged. The user now differs in both id and login, so the same record no
        // longer counts as own.
        signIn(h, 8, QStringLiteral("other"));
        QVERIFY(!OwnRecipe::current(h.locator()));
    }

    void deleteConfirmation_data()
    {
        // `press` is a comma-separated list of buttons, pressed in turn: "yes,yes" is two presses
        // before a reply comes. A 404 counts as deleted, since the recipe is gone either way.
        QTest::addColumn<QString>("press");
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::newRow("yes") << "yes" << FakeService::text("whatever");
        QTest::newRow("yes twice") << "yes,yes" << FakeService::text("whatever");
        QTest::newRow("no") << "no" << FakeService::text("whatever");
        // Deleted already (elsewhere, or by a try whose answer was lost).
        QTest::newRow("already gone") << "yes" << FakeService::refusal(404, "No recipe with that id");
    }

    // Yes sends the delete and stays open until the reply; the reply, whatever
    // it holds, closes it and pops the own-recipe screen.
    void deleteConfirmation()
    {
        QFETCH(QString, press);
        QFETCH(FakeService::Answer, answer);
        AppHarness h;
        h.push<View>(QStringLiteral("LoginUserView"));
        ownRecipes(h, 2); // as the user's home fills it
        // The confirmation is a pop-up and not a view on the stack; myNav gives it the stack whose
        // top screen goes after the delete.
        h.locator()->setMyNav(h.stack());
        h.push<View>(QStringLiteral("UserRecipeDetailView"));
        const QStringList before = h.kinds();
        h.service.clearRequests();
        h.service.always("delete_recipe", answer);
        // Replies are held so that the state between the press and the reply can be examined.
        h.service.setHolding(true);
        QPointer<AlertWithButton> confirmation = openConfirmation();
        QCOMPARE(confirmation->width(), 0.4 * h.stack()->screenWidth());
        QCOMPARE(confirmation->height(), 0.2 * h.stack()->screenHeight());

        const QStringList presses = press.split(QLatin1Char(','));
        for (const QString &p : presses) {
            if (p == QLatin1String("no"))
                confirmation->btNo_clickHandler();
            else
                confirmation->btYes_clickHandler();
        }
        if (press == QLatin1String("no")) {
            // "No" needs no reply, so the dialog goes while the service is still holding, and the
            // screens stay as they were.
            h.settle();
            QVERIFY(!confirmation);
            QTest::qWait(50);
            QVERIFY(h.service.targets("delete_recipe").isEmpty());
            QCOMPARE(h.kinds(), before);
            return;
        }
        // Two presses do send two requests. What must not double is the effect: a second pop would
        // also take away the screen below.
        QVERIFY(h.waitFor([&] { return h.service.targets("delete_recipe").size() == presses.size(); }));
        QCOMPARE(h.service.targets("delete_recipe").value(0), QByteArray("delete_recipe?id=13"));
        QVERIFY(confirmation && confirmation->isOpen());
        QCOMPARE(h.kinds(), before);
        h.service.setHolding(false);
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { h.settle(); return !confirmation; }));
        QTest::qWait(50);
        QCOMPARE(h.kinds(), before.mid(0, before.size() - 1)); // one pop, even after two presses
        // The 404 row would raise this message if a refusal were treated like a lost connection.
        QVERIFY(!h.popupMessages().contains(QStringLiteral("Error sending request, Please check your internet connection")));
    }

    void deleteFaultLeavesTheConfirmationOpen()
    {
        AppHarness h;
        ownRecipes(h, 0);
        h.locator()->setMyNav(h.stack());
        h.push<View>(QStringLiteral("UserRecipeDetailView"));
        const QStringList before = h.kinds();
        // Unlike the 404 above, a 500 is a fault: the recipe may still exist, so neither the
        // dialog nor the screen may go.
        h.service.always("delete_recipe", FakeService::status(500));
        QPointer<AlertWithButton> confirmation = openConfirmation();
        confirmation->btYes_clickHandler();
        QVERIFY(h.waitFor([&] { return h.popupMessages().contains(
                                    QStringLiteral("Error sending request, Please check your internet connection")); }));
        QVERIFY(confirmation && confirmation->isOpen());
        QCOMPARE(h.kinds(), before);
        h.pressOk(); // the message goes; yes can be pressed again
        QVERIFY(confirmation && confirmation->isOpen());
        confirmation->btYes_clickHandler();
        // The second press must send again. Index 0 is unchanged, so the new request, value(1),
        // names recipe 11 once more.
        QVERIFY(h.waitFor([&] { return h.service.targets("delete_recipe").size() == 2; }));
        QCOMPARE(h.service.targets("delete_recipe").value(1), QByteArray("delete_recipe?id=11"));
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(EditRecipeTest)
#include "tst_edit.moc"
