#include <QtTest>

#include "AuthoringFixture.h"
#include "views/CreateRecipePage2.h"
#include "views/EditRecipe2.h"

using namespace Authoring;

namespace {
// The two pages share their line handling; each test runs on both.
struct Page
{
    View *view = nullptr;
    TextInputHint *field(bool ingredient) const
    {
        if (auto *p = qobject_cast<CreateRecipePage2 *>(view))
            return ingredient ? p->ingredientsListTextInput() : p->instructionsListTextInput();
        auto *e = qobject_cast<EditRecipe2 *>(view);
        return ingredient ? e->ingredientsListTextInput() : e->instructionsListTextInput();
    }
    ObservableList *list(bool ingredient) const
    {
        if (auto *p = qobject_cast<CreateRecipePage2 *>(view))
            return ingredient ? p->localIngredientsList() : p->localInstructionsList();
        auto *e = qobject_cast<EditRecipe2 *>(view);
        return ingredient ? e->localIngredientsList() : e->localInstructionsList();
    }
    void tap(bool ingredient, int index) const
    {
        if (auto *p = qobject_cast<CreateRecipePage2 *>(view))
            ingredient ? p->localIngredientsList_clickHandler(index) : p->localInstructionsList_clickHandler(index);
        else if (auto *e = qobject_cast<EditRecipe2 *>(view))
            ingredient ? e->localIngredientsList_clickHandler(index) : e->localInstructionsList_clickHandler(index);
    }
    // A tap on the cross of a row: the row's class flag, then the list.
    void tapCross(bool ingredient, int index) const
    {
        if (ingredient)
            IngredientsListsItemRenderer::setIsDelete(true);
        else
            InstructionListItemRenderer::setIsDelete(true);
        tap(ingredient, index);
    }
    void type(bool ingredient, const QString &text) const
    {
        field(ingredient)->setText(text);
        field(ingredient)->keyPressed(13);
    }
};

// Own recipes 11..13 with the lines on recipe 12 (index 1). On page 2 that is
// the recipe just created (newlyGeneratedRecipeId 12); on the edit page
// newlyGeneratedRecipeId holds another recipe's id, which must not be used.
Page open(AppHarness &h, const QString &kind)
{
    ownRecipes(h, 1);
    h.locator()->setNewlyGeneratedRecipeId(kind == QLatin1String("CreateRecipePage2") ? 12 : 99);
    return Page{h.push<View>(kind)};
}

QByteArray lineXml(bool ingredient, int id, const QByteArray &name)
{
    return ingredient ? "<ingredient><name>" + name + "</name><ingredient_id>" + QByteArray::number(id)
                            + "</ingredient_id></ingredient>"
                      : "<instruction><name>" + name + "</name><instruction_id>" + QByteArray::number(id)
                            + "</instruction_id></instruction>";
}
} // namespace

class LinesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearRowFlags(); }

    void pagesAndKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ingredient");
        for (const char *kind : {"CreateRecipePage2", "EditRecipe2"}) {
            QTest::addRow("%s ingredient", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s instruction", kind) << QString::fromLatin1(kind) << false;
        }
    }

    void enterAddsTheLineFromTheReply_data() { pagesAndKinds_data(); }
    void enterAddsTheLineFromTheReply()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ingredient);
        AppHarness h;
        Page page = open(h, kind);
        KuveroesVO *record = recordAt(h, 1);
        ObservableList *lines = ingredient ? record->recepiIngredientsArray() : record->recepiInstructionsArray();
        QCOMPARE(page.list(ingredient), lines);
        const int before = lines->count();
        h.service.replyXml(ingredient ? "add_ingredient" : "add_instruction", lineXml(ingredient, 301, "Santan &amp; daun"));

        page.type(ingredient, QStringLiteral("Santan & daun"));
        QCOMPARE(page.field(ingredient)->text(), QString()); // emptied at once
        QVERIFY(h.waitFor([&] { return lines->count() == before + 1; }));
        QCOMPARE(h.service.targets(),
                 QList<QByteArray>{ingredient ? "add_ingredient?recipe_id=12&ingredient=Santan%20%26%20daun"
                                              : "add_instruction?recipe_id=12&instruction=Santan%20%26%20daun"});
        QCOMPARE(names(lines).last(), QStringLiteral("Santan & daun"));
        if (ingredient)
            QCOMPARE(lines->objectAt<IngredientVO>(before)->ingredientId(), 301);
        else
            QCOMPARE(lines->objectAt<InstructionVO>(before)->instructionId(), 301);
        QVERIFY(h.popupMessages().isEmpty());
    }

    // A blank line is not worth a request; the other field is untouched.
    void enterInABlankFieldSendsNothing_data() { pagesAndKinds_data(); }
    void enterInABlankFieldSendsNothing()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ingredient);
        AppHarness h;
        Page page = open(h, kind);
        page.type(ingredient, QString());
        page.type(ingredient, QStringLiteral("   "));
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);
        QVERIFY(h.popupMessages().isEmpty());
    }

    void repliesAppendInTheOrderTheyArrive()
    {
        AppHarness h;
        Page page = open(h, QStringLiteral("EditRecipe2"));
        ObservableList *lines = page.list(true);
        h.service.once("add_ingredient", FakeService::xml(lineXml(true, 1, "first")));
        h.service.once("add_ingredient", FakeService::xml(lineXml(true, 2, "second")));
        h.service.setHolding(true);
        page.type(true, QStringLiteral("first"));
        page.type(true, QStringLiteral("second"));
        QVERIFY(h.service.waitForRequests(2));
        h.service.release(1);
        QVERIFY(h.waitFor([&] { return lines->count() == 4; }));
        h.service.release(0);
        QVERIFY(h.waitFor([&] { return lines->count() == 5; }));
        QCOMPARE(names(lines).mid(3), (QStringList{"second", "first"}));
    }

    // Only a tap on a row's own cross deletes; the flag is spent by the delete.
    void crossAgainstPlainTap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("taps");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QStringList>("ingredientsLeft");
        QTest::addColumn<QStringList>("instructionsLeft");
        const QStringList allIngredients{"2 cawan beras", "1 biji kelapa", "garam"};
        const QStringList allInstructions{"Basuh beras", "Masak 20 minit"};
        for (const char *kind : {"CreateRecipePage2", "EditRecipe2"}) {
            const QString k = QString::fromLatin1(kind);
            QTest::addRow("%s plain tap", kind) << k << "tap I1" << QList<QByteArray>{} << allIngredients
                                                << allInstructions;
            QTest::addRow("%s ingredient cross", kind)
                << k << "cross I1" << QList<QByteArray>{"delete_ingredient?id=102"}
                << QStringList{"2 cawan beras", "garam"} << allInstructions;
            QTest::addRow("%s plain tap after a delete", kind)
                << k << "cross I0,tap I0" << QList<QByteArray>{"delete_ingredient?id=101"}
                << QStringList{"1 biji kelapa", "garam"} << allInstructions;
            // The instruction cross sets only its class's flag.
            QTest::addRow("%s instruction flag, ingredient list", kind)
                << k << "flag N,tap I0" << QList<QByteArray>{} << allIngredients << allInstructions;
            QTest::addRow("%s instruction cross after ingredient taps", kind)
                << k << "cross I2,tap I0,cross N1" << QList<QByteArray>{"delete_ingredient?id=103", "delete_instruction?id=202"}
                << QStringList{"2 cawan beras", "1 biji kelapa"} << QStringList{"Basuh beras"};
        }
    }

    void crossAgainstPlainTap()
    {
        QFETCH(QString, kind);
        QFETCH(QString, taps);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QStringList, ingredientsLeft);
        QFETCH(QStringList, instructionsLeft);
        AppHarness h;
        Page page = open(h, kind);
        for (const QString &tap : taps.split(QLatin1Char(','))) {
            const bool ingredient = tap.contains(QLatin1Char('I'));
            const int index = tap.right(1).toInt();
            if (tap.startsWith(QLatin1String("cross")))
                page.tapCross(ingredient, index);
            else if (tap.startsWith(QLatin1String("flag")))
                InstructionListItemRenderer::setIsDelete(true);
            else
                page.tap(ingredient, index);
        }
        // Gone at once, before any reply.
        QCOMPARE(names(page.list(true)), ingredientsLeft);
        QCOMPARE(names(page.list(false)), instructionsLeft);
        QVERIFY(h.service.waitForRequests(int(sent.size())));
        QTest::qWait(50);
        QCOMPARE(h.service.targets(), sent);
        QVERIFY(!IngredientsListsItemRenderer::isDelete());
    }

    void editPageStoresTheTappedIndices()
    {
        AppHarness h;
        ownRecipes(h, 1);
        auto *page = h.push<EditRecipe2>(QStringLiteral("EditRecipe2"));
        page->localIngredientsList_clickHandler(2);
        page->localInstructionsList_clickHandler(1);
        QCOMPARE(h.locator()->ingredientsListIndex(), 2);
        QCOMPARE(h.locator()->instructionsListIndex(), 1);
    }

    // A failed add gives the typed line back, unless the user already typed anew.
    void failedAddGivesTheLineBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ingredient");
        QTest::addColumn<QString>("typedMeanwhile");
        QTest::addColumn<QString>("fieldAfter");
        for (const char *kind : {"CreateRecipePage2", "EditRecipe2"}) {
            QTest::addRow("%s ingredient", kind) << QString::fromLatin1(kind) << true << QString() << "garam kasar";
            QTest::addRow("%s instruction", kind) << QString::fromLatin1(kind) << false << QString() << "garam kasar";
            QTest::addRow("%s typed anew", kind) << QString::fromLatin1(kind) << true << "gula" << "gula";
        }
    }

    void failedAddGivesTheLineBack()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ingredient);
        QFETCH(QString, typedMeanwhile);
        QFETCH(QString, fieldAfter);
        AppHarness h;
        Page page = open(h, kind);
        const int before = page.list(ingredient)->count();
        h.service.always(ingredient ? "add_ingredient" : "add_instruction", FakeService::status(500));
        h.service.setHolding(true);
        page.type(ingredient, QStringLiteral("garam kasar"));
        QCOMPARE(page.field(ingredient)->text(), QString());
        page.field(ingredient)->setText(typedMeanwhile);
        QVERIFY(h.service.waitForRequests(1));
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        QCOMPARE(h.popupMessages(), QStringList{"Error sending request, please check your internet connection!"});
        QCOMPARE(page.field(ingredient)->text(), fieldAfter);
        QCOMPARE(page.list(ingredient)->count(), before);
    }

    // With two adds under way, each fault gives back its own line.
    void faultGivesBackItsOwnLine()
    {
        AppHarness h;
        Page page = open(h, QStringLiteral("CreateRecipePage2"));
        h.service.once("add_instruction", FakeService::status(500));
        h.service.once("add_instruction", FakeService::xml(lineXml(false, 9, "kedua")));
        h.service.setHolding(true);
        page.type(false, QStringLiteral("pertama"));
        page.type(false, QStringLiteral("kedua"));
        QVERIFY(h.service.waitForRequests(2));
        h.service.release(1);
        QVERIFY(h.waitFor([&] { return page.list(false)->count() == 3; }));
        h.service.release(0);
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        QCOMPARE(page.field(false)->text(), QStringLiteral("pertama"));
        QCOMPARE(names(page.list(false)).last(), QStringLiteral("kedua"));
    }

    // A failed delete puts the very line back where it was.
    void failedDeletePutsTheLineBack_data() { pagesAndKinds_data(); }
    void failedDeletePutsTheLineBack()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ingredient);
        AppHarness h;
        Page page = open(h, kind);
        ObservableList *lines = page.list(ingredient);
        const QStringList before = names(lines);
        QPointer<QObject> line = lines->objectAt(0);
        h.service.always(ingredient ? "delete_ingredient" : "delete_instruction", FakeService::status(500));
        page.tapCross(ingredient, 0);
        QCOMPARE(lines->count(), before.size() - 1);
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        h.settle();
        QCOMPARE(h.popupMessages(), QStringList{"Error sending request, please check your internet connection!"});
        QCOMPARE(names(lines), before);
        QVERIFY(line);
        QCOMPARE(lines->objectAt(0), line.data());
        QCOMPARE(line->parent(), lines);

        // A delete that succeeds frees the line.
        h.closeAllPopups();
        h.service.reset();
        h.service.always(ingredient ? "delete_ingredient" : "delete_instruction", FakeService::empty());
        page.tapCross(ingredient, 0);
        QVERIFY(h.service.waitForRequests(1));
        QVERIFY(h.waitFor([&] { h.settle(); return line.isNull(); }));
        QCOMPARE(lines->count(), before.size() - 1);
        QVERIFY(h.popupMessages().isEmpty());
    }

    // Deletes under way together, failing out of order, keep the lines' order.
    void failedDeletesRestoreTheOrder()
    {
        AppHarness h;
        Page page = open(h, QStringLiteral("EditRecipe2"));
        ObservableList *lines = page.list(true);
        h.service.always("delete_ingredient", FakeService::status(500));
        h.service.setHolding(true);
        page.tapCross(true, 0); // 101
        page.tapCross(true, 1); // 103
        QCOMPARE(names(lines), QStringList{"1 biji kelapa"});
        QVERIFY(h.service.waitForRequests(2));
        h.service.release(1);
        QVERIFY(h.waitFor([&] { return lines->count() == 2; }));
        h.service.release(0);
        QVERIFY(h.waitFor([&] { return lines->count() == 3; }));
        QCOMPARE(names(lines), (QStringList{"2 cawan beras", "1 biji kelapa", "garam"}));
    }

    // A reply that comes after the user has left the page still lands in the recipe.
    void lateReplyLandsInTheRecipe()
    {
        AppHarness h;
        Page page = open(h, QStringLiteral("EditRecipe2"));
        ObservableList *lines = page.list(true);
        h.service.replyXml("add_ingredient", lineXml(true, 7, "lada"));
        h.service.setHolding(true);
        page.type(true, QStringLiteral("lada"));
        QVERIFY(h.service.waitForRequests(1));
        static_cast<EditRecipe2 *>(page.view)->editPage2BackButton_clickHandler();
        h.settle();
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return lines->count() == 4; }));
        QCOMPARE(names(lines).last(), QStringLiteral("lada"));
    }

    void page2BackPushesAFreshUserHome()
    {
        AppHarness h;
        h.push<View>(QStringLiteral("LoginUserView"));
        h.push<View>(QStringLiteral("CreateRecipeView"));
        Page page = open(h, QStringLiteral("CreateRecipePage2"));
        static_cast<CreateRecipePage2 *>(page.view)->createRecipePage2BackButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginUserView", "CreateRecipeView", "CreateRecipePage2",
                                         "LoginUserView"}));
    }

    void editPage2BackPops()
    {
        AppHarness h;
        ownRecipes(h, 1);
        h.push<View>(QStringLiteral("EditRecipe1"));
        h.push<EditRecipe2>(QStringLiteral("EditRecipe2"))->editPage2BackButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "EditRecipe1"}));
    }
};

QTEST_MAIN(LinesTest)
#include "tst_lines.moc"
