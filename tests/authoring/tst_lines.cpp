/*
 * Types, taps and deletes recipe lines on the two authoring pages against a fake service, then
 * compares the list, the input field and the requests sent. open() puts a page over recipe 12, and
 * Page hides which of the two page classes it is. Answers are set on h.service before the action
 * that asks for them; tests about timing or order hold the answers and release them later, one by
 * one or all together. The delete flags of the row classes are static and shared by the tests, so
 * init() clears them before each run.
 */
#include <QtTest>

#include "AuthoringFixture.h"
#include "views/authoring/CreateRecipePage2.h"
#include "views/authoring/EditRecipe2.h"
#include "TransferLimitsGuard.h"
#include "service/Network.h"
#include "vo/LineVO.h"

using namespace Authoring;

namespace {
// The two pages share their line handling; each test runs on both.
struct Page
{
    // Must point to one of the two page classes: field() and list() use the second cast unchecked
    // once the first has failed, while tap() does nothing for another kind of view.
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
        // The click handler tells a delete from a plain tap by this flag, so it has to be up
        // before tap() runs. Each row class has a flag of its own, and the one raised must match
        // the list that is tapped.
        if (ingredient)
            IngredientsListsItemRenderer::setIsDelete(true);
        else
            InstructionListItemRenderer::setIsDelete(true);
        tap(ingredient, index);
    }
    void type(bool ingredient, const QString &text) const
    {
        // Key 13 is Enter. The text has to be in the field first, because the new line is made
        // from what the field holds when the key arrives. By the time this returns the row is in
        // the list and the field is empty again.
        field(ingredient)->setText(text);
        field(ingredient)->keyPressed(13);
    }
};

// Own recipes 11..13 with the lines on recipe 12 (index 1). On page 2 that is
// the recipe just created (newlyGeneratedRecipeId 12); on the edit page
// newlyGeneratedRecipeId holds another recipe's id, which must not be used.
Page open(AppHarness &h, const QString &kind)
{
    // The recipes and the id are set before the page is pushed, so it opens on them. 99 is none of
    // the ids 11 to 13, so an edit page that used it by mistake would send recipe_id=99 and fail
    // the comparison with recipe_id=12.
    ownRecipes(h, 1);
    h.locator()->setNewlyGeneratedRecipeId(kind == QLatin1String("CreateRecipePage2") ? 12 : 99);
    return Page{h.push<View>(kind)};
}

// A fetch_details reply whose lines of one kind are `lines` (text, id).
QByteArray detailXml(bool ingredient, const QList<QPair<QByteArray, int>> &lines)
{
    // All tag names grow from this one word: for an ingredient, "satu" with 501 becomes an
    // ingredient element with a name and an ingredient_id, inside an ingredients element. An empty
    // list still gives that outer element. Names go in unescaped, so they must already be valid
    // XML text.
    const QByteArray one = ingredient ? "ingredient" : "instruction";
    QByteArray out = "<recipe><recipe_id>12</recipe_id><" + one + "s>";
    for (const auto &[name, id] : lines)
        out += "<" + one + "><name>" + name + "</name><" + one + "_id>" + QByteArray::number(id) + "</" + one + "_id></"
               + one + ">";
    return out + "</" + one + "s></recipe>";
}

// The answer to a single add: the stored name and the id the service gave it. The name is not
// escaped here, so a caller with an ampersand passes the entity, as "Santan &amp; daun" does.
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
    // Qt Test runs this before each data row too, not just once per function. That matters for
    // "flag N,tap I0" below, which leaves the instruction flag up; the next row would otherwise
    // start with it and turn a plain instruction tap into a delete.
    void init() { clearRowFlags(); }

    // Qt Test does not run a slot whose name ends in _data as a test. Called from another _data
    // slot, this one adds its columns and rows to that test: two pages times two kinds makes four
    // runs.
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
        // Compares pointers, not contents: the page works on the recipe's own array, so a typed
        // line is in the recipe without being copied back.
        QCOMPARE(page.list(ingredient), lines);
        // New lines go to the end, so the count before typing is also the index of the new row.
        const int before = lines->count();
        // The ampersand takes three forms here: an entity in the XML reply, %26 in the request and
        // a plain character in the row. Sent raw, it would end the ingredient parameter after
        // "Santan ".
        h.service.replyXml(ingredient ? "add_ingredient" : "add_instruction", lineXml(ingredient, 301, "Santan &amp; daun"));

        page.type(ingredient, QStringLiteral("Santan & daun"));
        QCOMPARE(page.field(ingredient)->text(), QString()); // emptied at once
        // In the list at once, as sending, until the service answers.
        QCOMPARE(lines->count(), before + 1);
        auto *line = lines->objectAt<LineVO>(before);
        QCOMPARE(line->sendState(), QStringLiteral("sending"));
        // An empty state means stored. The same object is watched from "sending" on, so the reply
        // has to update the row in place rather than swap in another one.
        QVERIFY(h.waitFor([&] { return line->sendState().isEmpty(); }));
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
        // A request that should not happen cannot be waited for. The 50 ms give one sent by
        // mistake time to reach the fake service before the count is read.
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);
        QVERIFY(h.popupMessages().isEmpty());
    }

    // Lines keep the order they were typed in, whichever answer comes first.
    void linesKeepTheOrderTheyWereTyped()
    {
        AppHarness h;
        Page page = open(h, QStringLiteral("EditRecipe2"));
        ObservableList *lines = page.list(true);
        // The once() answers are dealt out in the order the requests come in, so "first" is to get
        // id 1 and "second" id 2. The recipe starts with three ingredients, which puts the typed
        // lines at rows 3 and 4.
        h.service.once("add_ingredient", FakeService::xml(lineXml(true, 1, "first")));
        h.service.once("add_ingredient", FakeService::xml(lineXml(true, 2, "second")));
        h.service.setHolding(true);
        page.type(true, QStringLiteral("first"));
        page.type(true, QStringLiteral("second"));
        QCOMPARE(names(lines).mid(3), (QStringList{"first", "second"}));
        QVERIFY(h.service.waitForRequests(2));
        // Answers the second request while the first is still held. Row 4 must settle and row 3
        // stay "sending", which shows that a reply goes to the row that asked and not to the
        // oldest one waiting.
        h.service.release(1);
        QVERIFY(h.waitFor([&] { return lines->objectAt<LineVO>(4)->sendState().isEmpty(); }));
        QCOMPARE(lines->objectAt<LineVO>(3)->sendState(), QStringLiteral("sending"));
        h.service.release(0);
        QVERIFY(h.waitFor([&] { return lines->objectAt<LineVO>(3)->sendState().isEmpty(); }));
        QCOMPARE(names(lines).mid(3), (QStringList{"first", "second"}));
        QCOMPARE(lines->objectAt<IngredientVO>(3)->ingredientId(), 1);
        QCOMPARE(lines->objectAt<IngredientVO>(4)->ingredientId(), 2);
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
            // Goes back and forth between the lists. The ingredient cross on row 2 sends id 103,
            // the plain tap sends nothing, and the instruction cross on row 1 sends id 202; the
            // requests are compared in that order.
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
        // Waits for the expected number of requests and then a little longer, so that one too many
        // is seen as well. In rows where nothing should be sent, the second wait is the one that
        // counts.
        QVERIFY(h.service.waitForRequests(int(sent.size())));
        QTest::qWait(50);
        QCOMPARE(h.service.targets(), sent);
        // Holds for each row of the table: either the ingredient flag was not raised, or the
        // delete took it down. The instruction flag is left out because "flag N,tap I0" ends with
        // it up.
        QVERIFY(!IngredientsListsItemRenderer::isDelete());
    }

    void editPageStoresTheTappedIndices()
    {
        AppHarness h;
        ownRecipes(h, 1);
        auto *page = h.push<EditRecipe2>(QStringLiteral("EditRecipe2"));
        // With both flags down these are plain taps, which store the index and delete nothing. The
        // indices differ, 2 and 1, so a mix-up of the two locator fields would show.
        page->localIngredientsList_clickHandler(2);
        page->localInstructionsList_clickHandler(1);
        QCOMPARE(h.locator()->ingredientsListIndex(), 2);
        QCOMPARE(h.locator()->instructionsListIndex(), 1);
    }

    // The service hangs: the typed lines stay, failed; reading the recipe
    // back finds those it stored after all, so none is sent twice.
    void hangingServiceLosesNoLineAndStoresNoneTwice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ingredient");
        for (const char *kind : {"CreateRecipePage2", "EditRecipe2"}) {
            QTest::addRow("%s ingredient", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s instruction", kind) << QString::fromLatin1(kind) << false;
        }
    }
    void hangingServiceLosesNoLineAndStoresNoneTwice()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ingredient);
        const TransferLimitsGuard limits;
        // The add gets no answer at all, so the request ends through this timeout. It has to be
        // set before the first line is typed, and its length sets the pace of the whole test.
        Network::setTransferTimeoutMs(400); // a shorter wait for the stalled answer
        AppHarness h;
        Page page = open(h, kind);
        ObservableList *lines = page.list(ingredient);
        const int before = lines->count();
        const QByteArray add = ingredient ? "add_ingredient" : "add_instruction";
        h.service.always(add, FakeService::noAnswer());
        // The service kept the first and the third line; the second never arrived.
        h.service.replyXml("fetch_details", detailXml(ingredient, {{"satu", 501}, {"tiga", 503}}));
        for (const char *text : {"satu", "dua", "tiga"})
            page.type(ingredient, QString::fromLatin1(text));
        QCOMPARE(lines->count(), before + 3);
        // All three states are awaited together because the timeout alone does not settle them;
        // the recipe read back afterwards does. It lists "satu" and "tiga", which take ids 501 and
        // 503, while "dua" is missing from it and stays failed.
        QVERIFY(h.waitFor([&] { return stateOf(lines, before + 1) == "failed" && stateOf(lines, before) == ""
                                        && stateOf(lines, before + 2) == ""; }));
        QCOMPARE(names(lines).mid(before), (QStringList{"satu", "dua", "tiga"}));
        QCOMPARE(lines->objectAt<LineVO>(before)->lineId(), 501);
        QCOMPARE(lines->objectAt<LineVO>(before + 2)->lineId(), 503);
        QVERIFY(h.popupMessages().isEmpty());
        // One add for each typed line: after a timeout the page reads the recipe and does not send
        // the line a second time by itself.
        QCOMPARE(h.service.targets(add).size(), 3);

        // Sent again by a tap on its row: read back first, then sent once.
        h.service.always(add, FakeService::xml(lineXml(ingredient, 502, "dua")));
        h.service.clearRequests();
        page.tap(ingredient, before + 1);
        QCOMPARE(stateOf(lines, before + 1), QByteArray("sending"));
        QVERIFY(h.waitFor([&] { return stateOf(lines, before + 1).isEmpty(); }));
        QCOMPARE(h.service.targets(), (QList<QByteArray>{"fetch_details?id=12",
                                                          add + "?recipe_id=12&" + (ingredient ? "ingredient" : "instruction") + "=dua"}));
        QCOMPARE(lines->objectAt<LineVO>(before + 1)->lineId(), 502);
        QCOMPARE(names(lines).mid(before), (QStringList{"satu", "dua", "tiga"}));
    }

    // Sending again: a line the service holds meanwhile is not sent; when the
    // service cannot be read, nothing is sent and the row stays failed.
    void sendingAgainChecksFirst_data()
    {
        // The answer to the reading that the tap sets off. The earlier reading, right after the
        // failed add, gets the same reply in each row: "garam" once, with id 103.
        QTest::addColumn<FakeService::Answer>("details");
        QTest::addColumn<QByteArray>("stateAfter");
        QTest::addColumn<int>("addsSent");
        QTest::addColumn<QStringList>("popups");
        // Two lines with the same text. 103 already belongs to row 2, so 600 must be the line
        // typed here, and no add is needed. Matching by text alone would find 103 first and give
        // one id to two rows.
        QTest::newRow("held by the service") << FakeService::xml(detailXml(true, {{"garam", 103}, {"garam", 600}}))
                                             << QByteArray("") << 0 << QStringList{};
        QTest::newRow("service down") << FakeService::status(500) << QByteArray("failed") << 0
                                      << QStringList{"Error sending request, please check your internet connection!"};
        QTest::newRow("not there") << FakeService::xml(detailXml(true, {{"garam", 103}})) << QByteArray("") << 1
                                   << QStringList{};
    }
    void sendingAgainChecksFirst()
    {
        QFETCH(FakeService::Answer, details);
        QFETCH(QByteArray, stateAfter);
        QFETCH(int, addsSent);
        QFETCH(QStringList, popups);
        AppHarness h;
        Page page = open(h, QStringLiteral("EditRecipe2"));
        ObservableList *lines = page.list(true);
        // once() answers are used before the always() one. The first add fails with 500, and a
        // later add would get id 601. In the same way the first reading sees 103 alone, and the
        // one after the tap gets `details`.
        h.service.once("add_ingredient", FakeService::status(500));
        h.service.always("add_ingredient", FakeService::xml(lineXml(true, 601, "garam")));
        h.service.once("fetch_details", FakeService::xml(detailXml(true, {{"garam", 103}})));
        h.service.always("fetch_details", details);
        page.type(true, QStringLiteral("garam")); // a second "garam": 103 is the first one
        QVERIFY(h.waitFor([&] { return stateOf(lines, 3) == "failed"; }));
        // The first reading has to be over before the tap. Otherwise the once() answer could still
        // be waiting and go to the tap's own check in place of `details`.
        QVERIFY(h.waitFor([&] { return h.service.targets("fetch_details").size() == 1; }));
        h.settle();
        QCOMPARE(stateOf(lines, 3), QByteArray("failed"));
        h.service.clearRequests();
        page.tap(true, 3);
        QVERIFY(h.waitFor([&] { return stateOf(lines, 3) == stateAfter; }));
        h.settle();
        QCOMPARE(h.service.targets("add_ingredient").size(), addsSent);
        QCOMPARE(h.popupMessages(), popups);
        QCOMPARE(lines->count(), 4);
        QCOMPARE(lines->objectAt<LineVO>(2)->lineId(), 103);
    }

    // A refusal in words: the service's reason shows on the page, the line
    // goes back into its field to be changed, and nothing else is asked.
    void refusedLineComesBackWithTheReason_data() { pagesAndKinds_data(); }
    void refusedLineComesBackWithTheReason()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ingredient);
        AppHarness h;
        Page page = open(h, kind);
        // RecipeLinesView is the base that both pages share, and it carries faultLabel(). The
        // unchecked cast is right because open() makes nothing but those two pages here.
        auto *view = static_cast<RecipeLinesView *>(page.view);
        const int before = page.list(ingredient)->count();
        h.service.always(ingredient ? "add_ingredient" : "add_instruction",
                         FakeService::refusal(400, "A line may have up to 500 characters"));
        // The fake service refuses whatever it is sent. The length matters for the way back: all
        // 606 characters must return to the field, so a text cut at 500 would fail.
        const QString longLine(606, QLatin1Char('x'));
        page.type(ingredient, longLine);
        QVERIFY(h.waitFor([&] { return !view->faultLabel().isEmpty(); }));
        QCOMPARE(view->faultLabel(), QStringLiteral("A line may have up to 500 characters"));
        QCOMPARE(page.field(ingredient)->text(), longLine);
        QCOMPARE(page.list(ingredient)->count(), before);
        h.settle();
        QVERIFY(h.popupMessages().isEmpty());
        // A refusal is a clear answer, so the page does not read the recipe back as it does after
        // a timeout or a 500. The add is the one request.
        QCOMPARE(h.service.requestCount(), 1);

        // Typed anew meanwhile: the refused line keeps its row and its reason,
        // and a tap takes it back once the field is free.
        h.service.setHolding(true);
        page.type(ingredient, longLine);
        page.field(ingredient)->setText(QStringLiteral("gula"));
        QVERIFY(h.service.waitForRequests(2));
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return stateOf(page.list(ingredient), before) == "refused"; }));
        QCOMPARE(page.field(ingredient)->text(), QStringLiteral("gula"));
        page.field(ingredient)->setText(QString());
        page.tap(ingredient, before);
        QCOMPARE(page.field(ingredient)->text(), longLine);
        QCOMPARE(page.list(ingredient)->count(), before);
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
        // A QPointer turns null when its object is destroyed. That tells a line that has merely
        // left the list, and can still come back, from one that has been freed.
        QPointer<QObject> line = lines->objectAt(0);
        h.service.always(ingredient ? "delete_ingredient" : "delete_instruction", FakeService::status(500));
        page.tapCross(ingredient, 0);
        QCOMPARE(lines->count(), before.size() - 1);
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));
        h.settle();
        QCOMPARE(h.popupMessages(), QStringList{"Error sending request, please check your internet connection!"});
        QCOMPARE(names(lines), before);
        QVERIFY(line);
        // The same object must return, not a copy with the same text. Its parent is the list
        // again, so the list owns it and will destroy it along with itself.
        QCOMPARE(lines->objectAt(0), line.data());
        QCOMPARE(line->parent(), lines);

        // A delete that succeeds frees the line; so does one of a line the
        // service no longer has.
        for (const FakeService::Answer &done : {FakeService::empty(), FakeService::refusal(404, "No line with that id")}) {
            // The popup and the 500 answer of the first part have to go, or the checks below would
            // meet them again. Each pass removes one more line, so an instruction list of two is
            // empty after the second.
            h.closeAllPopups();
            h.service.reset();
            h.service.always(ingredient ? "delete_ingredient" : "delete_instruction", done);
            line = lines->objectAt(0);
            const int count = lines->count();
            page.tapCross(ingredient, 0);
            QVERIFY(h.service.waitForRequests(1));
            // The row leaves the list at the tap, but the object has to live until the reply, as a
            // failure would need it back. Its end is therefore awaited and not read once.
            QVERIFY(h.waitFor([&] { h.settle(); return line.isNull(); }));
            QCOMPARE(lines->count(), count - 1);
            QVERIFY(h.popupMessages().isEmpty());
        }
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
        // Used after the page has gone. The list is the recipe's own, so leaving the page does not
        // destroy it; page.view, on the other hand, must not be touched after the back button.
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

    // Back from the second create page goes forward: it pushes a new LoginUserView and leaves the
    // create pages beneath it, so the stack ends with two views of that kind.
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

    // Unlike the create page, the edit page pops itself and uncovers the EditRecipe1 it came from.
    // The pointer that push() returns is used for this one call and not kept, since the page does
    // not outlast it.
    void editPage2BackPops()
    {
        AppHarness h;
        ownRecipes(h, 1);
        h.push<View>(QStringLiteral("EditRecipe1"));
        h.push<EditRecipe2>(QStringLiteral("EditRecipe2"))->editPage2BackButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "EditRecipe1"}));
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included
// below the class. Without it the meta-object is not defined and the program does not link.
QTEST_MAIN(LinesTest)
#include "tst_lines.moc"
