/*
 * Checks how XML replies become records and list rows. A test decodes a literal body into a Reply,
 * passes a node or the whole reply to a RecordMapping function, and compares the resulting fields
 * or rows with expected values. Single records come back as raw pointers that the tests hold in
 * unique_ptr, while the append functions add to a list that already exists. The samples mix
 * underscore and hyphen element names, add elements that have no field and leave others out,
 * because the mapping must pick exact names and keep defaults for the rest.
 */
#include <QtTest>

#include "service/RecordMapping.h"
#include "vo/GlossaryVO.h"
#include "vo/IngredientVO.h"
#include "vo/InstructionVO.h"
#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"
#include "vo/UserVO.h"

namespace {
// Holds both spellings of the creation date with different values, so a test can tell which one
// was read. The escaped ampersand checks that text is decoded, and the last element has no
// matching field and must be passed over.
const QByteArray kRecipe = "<recipe>"
                           "<recipe_id type=\"integer\">41</recipe_id>"
                           "<name>Nasi Lemak</name>"
                           "<description>Santan &amp; pandan</description>"
                           "<serving>4 orang</serving>"
                           "<user_name>siti</user_name>"
                           "<picture_url>picture/image/41/thumb/nl.jpg</picture_url>"
                           "<category-id type=\"integer\">11</category-id>"
                           "<user-id type=\"integer\">7</user-id>"
                           "<note_id>5</note_id>"
                           "<picture-id type=\"integer\">88</picture-id>"
                           "<created_on>2010-05-01</created_on>"
                           "<created-on>2010-05-02T10:00:00+08:00</created-on>"
                           "<updated-on>2010-06-01</updated-on>"
                           "<ignored>x</ignored>"
                           "</recipe>";

// Collects a record's own integer and text properties by name. Comparing the whole map also
// catches a field that was filled by mistake or a property added later, which separate getter
// checks would miss. Properties of other types, such as the ingredient and instruction arrays, are
// left out and need their own checks.
QVariantMap fields(const QObject *record)
{
    QVariantMap out;
    const QMetaObject *meta = record->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.typeId() == QMetaType::Int || p.typeId() == QMetaType::QString)
            out.insert(QString::fromLatin1(p.name()), p.read(record));
    }
    return out;
}
} // namespace

class MappingTest : public QObject
{
    Q_OBJECT

private slots:
    void recipeEveryElement_data()
    {
        // The enum travels through the data table as an int and is cast back in the test, which
        // avoids declaring it as a meta type.
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("createdOn");
        QTest::newRow("created_on") << int(RecordMapping::CreatedOn::Underscore) << "2010-05-01";
        QTest::newRow("created-on") << int(RecordMapping::CreatedOn::Hyphen) << "2010-05-02T10:00:00+08:00";
    }
    void recipeEveryElement()
    {
        QFETCH(int, variant);
        QFETCH(QString, createdOn);
        const Reply reply = Reply::decode("<recipes>" + kRecipe + "</recipes>");
        std::unique_ptr<KuveroesVO> r(
            RecordMapping::recipeFromElement(reply.root(u"recipes").child(u"recipe"),
                                             RecordMapping::CreatedOn(variant)));
        // Every integer and text property must appear here, including the ones the XML never
        // mentions: the ingredient name, instruction name and tag stay without text and the page
        // number stays 0.
        QVariantMap expected{{"kuveroId", 41},
                             {"kuveroName", "Nasi Lemak"},
                             {"kuveroDescription", "Santan & pandan"},
                             {"kuveroServing", "4 orang"},
                             {"categoryId", 11},
                             {"userName", "siti"},
                             {"userId", 7},
                             {"pictureId", 88},
                             {"noteId", 5},
                             {"createdOn", createdOn},
                             {"updatedOn", "2010-06-01"},
                             {"ingredientName", QString()},
                             {"instructionName", QString()},
                             {"imageURL", "picture/image/41/thumb/nl.jpg"},
                             {"pageNumber", 0},
                             {"recipeTag", QString()}};
        // Equality treats null and empty text alike, so this does not show which of the two an
        // unfilled field holds. The next test checks that with isNull.
        QCOMPARE(fields(r.get()), expected);
        QVERIFY(r->recepiIngredientsArray()->isEmpty());
        QVERIFY(r->recepiInstructionsArray()->isEmpty());
    }

    void recipeMissingElementsKeepDefaults()
    {
        const Reply reply = Reply::decode("<recipes><recipe><name>Kek</name><created-on>x</created-on></recipe>"
                                          "</recipes>");
        // Without a second argument only the underscore spelling of the creation date is read, so
        // the hyphenated element in this body leaves the date null.
        std::unique_ptr<KuveroesVO> r(RecordMapping::recipeFromElement(reply.root().child(u"recipe")));
        QCOMPARE(r->kuveroName(), QStringLiteral("Kek"));
        QCOMPARE(r->kuveroId(), 0);
        QVERIFY(r->kuveroDescription().isNull());
        QVERIFY(r->createdOn().isNull()); // created-on is not read by default
        QVERIFY(r->imageURL().isNull());
    }

    void repeatedElementReadsTheFirst()
    {
        // The repeats stand after the first pair, so a reader that let later elements overwrite
        // earlier ones would give "Dua" and 2.
        const Reply reply = Reply::decode("<recipe><name>Satu</name><recipe_id>1</recipe_id><name>Dua</name>"
                                          "<recipe_id>2</recipe_id></recipe>");
        std::unique_ptr<KuveroesVO> r(RecordMapping::recipeFromElement(reply.root()));
        // The record must agree with a direct text lookup on the node, so both ways of reading
        // settle a repeat alike.
        QCOMPARE(r->kuveroName(), reply.root().text(u"name"));
        QCOMPARE(r->kuveroName(), QStringLiteral("Satu"));
        QCOMPARE(r->kuveroId(), 1);
    }

    void appendRecipesInOrder_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("hasRecipes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one") << QByteArray("<recipes>" + kRecipe + "</recipes>") << true
                             << QStringList{"Nasi Lemak"};
        // The page total stands between the two recipes to show that other children are skipped
        // without ending the run or disturbing the order.
        QTest::newRow("several") << QByteArray("<recipes><recipe><name>A</name></recipe><total_pages>2</total_pages>"
                                               "<recipe><name>B</name></recipe></recipes>")
                                 << true << QStringList{"A", "B"};
        // The result tells whether the expected root was found, not whether rows were added: this
        // body gives true with no names.
        QTest::newRow("no recipe") << QByteArray("<recipes><total_pages>0</total_pages></recipes>") << true
                                   << QStringList{};
        // A plain-text answer is not XML, so it must give false and leave the list alone.
        QTest::newRow("sentinel text") << QByteArray("No recipe found\n") << false << QStringList{};
        // A single recipe as root is refused too, even though it holds what a record needs,
        // because the recipes root is required.
        QTest::newRow("other root") << QByteArray("<recipe><name>A</name></recipe>") << false << QStringList{};
        // Only direct children of the root count, so a recipe one level deeper adds nothing
        // although the root is right.
        QTest::newRow("nested recipe elsewhere") << QByteArray("<recipes><x><recipe><name>A</name></recipe></x>"
                                                               "</recipes>")
                                                 << true << QStringList{};
    }
    void appendRecipesInOrder()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, hasRecipes);
        QFETCH(QStringList, names);
        ObservableList list;
        list.append(QVariant(QStringLiteral("kept")));
        QCOMPARE(RecordMapping::appendRecipes(Reply::decode(body), &list), hasRecipes);
        QStringList got;
        // Row 0 is the text placed there beforehand, so the appended records start at 1.
        for (int i = 1; i < list.count(); ++i)
            got.append(list.objectAt<KuveroesVO>(i)->kuveroName());
        QCOMPARE(got, names);
        QCOMPARE(list.at(0).toString(), QStringLiteral("kept")); // appended, never replaced
    }

    void glossaryEveryElement()
    {
        // The hyphenated date carries a different text, so reading it in place of the underscore
        // one would show up as "no" in the comparison.
        const Reply reply = Reply::decode(
            "<glossaries><glossary><glossary_id>3</glossary_id><title>Santan</title>"
            "<description>Perahan kelapa</description><created_on>2011-01-02</created_on>"
            "<user_name>ali</user_name><picture_url>picture/g/3.jpg</picture_url><created-on>no</created-on>"
            "</glossary><total_pages>4</total_pages></glossaries>");
        ObservableList list;
        QVERIFY(RecordMapping::appendGlossaries(reply, &list));
        QCOMPARE(list.count(), 1);
        const QVariantMap expected{{"glossaryId", 3},
                                   {"glossaryTitle", "Santan"},
                                   {"glossaryDescription", "Perahan kelapa"},
                                   {"userName", "ali"},
                                   {"createdOn", "2011-01-02"},
                                   {"pictureUrl", "picture/g/3.jpg"}};
        QCOMPARE(fields(list.objectAt(0)), expected);
        // The total is a sibling of the glossary entries and is read from the root. It must not
        // become a row, which the count of 1 above confirms.
        QCOMPARE(RecordMapping::totalPages(reply.root(u"glossaries")), 4);
        // An empty element with another root name is valid XML, yet it must still be reported as
        // not being a glossary reply.
        QVERIFY(!RecordMapping::appendGlossaries(Reply::decode("<recipes/>"), &list));
    }

    void serviceUserEveryElement()
    {
        // This reply uses names that differ from the record's own: id fills userId,
        // crypted-password fills password and created-at fills createdOn. The salt has no field
        // and is dropped.
        const Reply reply = Reply::decode(
            "<user><id type=\"integer\">12</id><login>siti</login><crypted-password>ab12</crypted-password>"
            "<email>siti@example.my</email><job>Guru</job><location>Ipoh</location><birthday>1980-02-03</birthday>"
            "<membership>free</membership><created-at>2009-01-01T00:00:00Z</created-at><salt>s</salt></user>");
        std::unique_ptr<UserVO> u(RecordMapping::serviceUserFromElement(reply.root(u"user")));
        const QVariantMap expected{{"userId", 12},
                                   {"userLogin", "siti"},
                                   {"password", "ab12"},
                                   {"email", "siti@example.my"},
                                   {"job", "Guru"},
                                   {"location", "Ipoh"},
                                   {"birthday", "1980-02-03"},
                                   {"membership", "free"},
                                   {"createdOn", "2009-01-01T00:00:00Z"}};
        QCOMPARE(fields(u.get()), expected);
    }

    void socialUser()
    {
        // Both kinds of id are present on purpose. This mapping must take user_id, giving 99, and
        // ignore id, which the service mapping reads. The job is also given but must stay null,
        // since only the id, email and login are expected from this source.
        const Reply reply = Reply::decode("<user><user_id>99</user_id><email>a@b.c</email><login>Ali Baba</login>"
                                          "<id>5</id><job>x</job></user>");
        std::unique_ptr<UserVO> u(RecordMapping::socialUserFromElement(reply.root(u"user")));
        QCOMPARE(u->userId(), 99);
        QCOMPARE(u->email(), QStringLiteral("a@b.c"));
        QCOMPARE(u->userLogin(), QStringLiteral("Ali Baba"));
        QVERIFY(u->job().isNull());
        QVERIFY(u->password().isNull());
    }

    void ingredientAndInstruction()
    {
        // The name comes first here and the id comes first in the instruction below, so the
        // mapping cannot depend on element order. The recipe id of 4 must not be mistaken for the
        // ingredient's own 31.
        const Reply ingredient = Reply::decode("<ingredient><name>Garam</name><ingredient_id>31</ingredient_id>"
                                               "<recipe_id>4</recipe_id></ingredient>");
        std::unique_ptr<IngredientVO> i(RecordMapping::ingredientFromElement(ingredient.root(u"ingredient")));
        QCOMPARE(i->ingredientName(), QStringLiteral("Garam"));
        QCOMPARE(i->ingredientId(), 31);
        const Reply instruction = Reply::decode("<instruction><instruction_id>32</instruction_id>"
                                                "<name>Kacau</name></instruction>");
        std::unique_ptr<InstructionVO> s(RecordMapping::instructionFromElement(instruction.root(u"instruction")));
        QCOMPARE(s->instructionName(), QStringLiteral("Kacau"));
        QCOMPARE(s->instructionId(), 32);
    }

    void detailLines_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("ingredients");
        QTest::addColumn<QList<int>>("ingredientIds");
        QTest::addColumn<QStringList>("instructions");
        QTest::newRow("one of each")
            << QByteArray("<recipe><ingredients><ingredient><name>Telur</name><ingredient_id>1</ingredient_id>"
                          "</ingredient></ingredients><instructions><instruction><name>Goreng</name>"
                          "<instruction_id>2</instruction_id></instruction></instructions></recipe>")
            << QStringList{"Telur"} << QList<int>{1} << QStringList{"Goreng"};
        // The instruction group stands before the ingredient group, so each must be found by name
        // rather than position. The instructions carry no ids, which must not keep their texts
        // from being added.
        QTest::newRow("several")
            << QByteArray("<recipe><instructions><instruction><name>A</name></instruction><instruction><name>B"
                          "</name></instruction></instructions><ingredients><ingredient><name>x</name>"
                          "<ingredient_id>5</ingredient_id></ingredient><ingredient><name>y</name><ingredient_id>6"
                          "</ingredient_id></ingredient></ingredients></recipe>")
            << QStringList{"x", "y"} << QList<int>{5, 6} << QStringList{"A", "B"};
        // A recipe without either group is a normal case and must simply add no rows.
        QTest::newRow("groups missing") << QByteArray("<recipe><name>Kek</name></recipe>") << QStringList{}
                                        << QList<int>{} << QStringList{};
        // One group is self-closed and the other holds only a line break, so whitespace must not
        // turn into a row.
        QTest::newRow("empty groups") << QByteArray("<recipe><ingredients/><instructions>\n</instructions></recipe>")
                                      << QStringList{} << QList<int>{} << QStringList{};
    }
    void detailLines()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, ingredients);
        QFETCH(QList<int>, ingredientIds);
        QFETCH(QStringList, instructions);
        const Reply reply = Reply::decode(body);
        const ReplyNode recipe = reply.root(u"recipe");
        // The same ingredients are appended twice, once as plain texts and once as records, to
        // check that both forms give the same names in the same order. Ids are available only from
        // the record form.
        ObservableList texts, records, steps;
        RecordMapping::appendIngredients(recipe, &texts, RecordMapping::Lines::Texts);
        RecordMapping::appendIngredients(recipe, &records, RecordMapping::Lines::Records);
        RecordMapping::appendInstructions(recipe, &steps, RecordMapping::Lines::Texts);
        QStringList gotTexts, gotSteps;
        QList<int> gotIds;
        for (const QVariant &v : texts.items())
            gotTexts.append(v.toString());
        // Each record's name is matched with the expected text at the same index, so names and ids
        // are known to belong together, as with "x" and 5, then "y" and 6.
        for (int i = 0; i < records.count(); ++i) {
            QCOMPARE(records.objectAt<IngredientVO>(i)->ingredientName(), ingredients.at(i));
            gotIds.append(records.objectAt<IngredientVO>(i)->ingredientId());
        }
        for (const QVariant &v : steps.items())
            gotSteps.append(v.toString());
        QCOMPARE(gotTexts, ingredients);
        QCOMPARE(gotIds, ingredientIds);
        QCOMPARE(gotSteps, instructions);
    }

    void pageNumbers()
    {
        ObservableList list;
        // Numbers run from 1 up to and including the page total, so 3 gives 1, 2, 3.
        RecordMapping::appendPageNumbers(&list, 3);
        QCOMPARE(list.items(), (QList<QVariant>{1, 2, 3}));
        // A total of zero or less adds nothing and leaves earlier rows in place, so the count
        // stays at 3 after both calls.
        RecordMapping::appendPageNumbers(&list, 0);
        RecordMapping::appendPageNumbers(&list, -2);
        QCOMPARE(list.count(), 3);
        ObservableList wild;
        // The total comes from a reply, so an absurd value must not fill memory with rows. Two
        // billion still fits in an int, so the cap is what limits the result, not an overflow.
        RecordMapping::appendPageNumbers(&wild, 2000000000);
        QCOMPARE(wild.count(), RecordMapping::kMaxPageNumbers);
        // The last row equals the cap, which shows that the numbering still starts at 1 and the
        // excess is cut from the end.
        QCOMPARE(wild.at(wild.count() - 1).toInt(), RecordMapping::kMaxPageNumbers);
    }
};

// The mapping works on data objects and an item model, so a core application without a GUI is
// enough.
QTEST_GUILESS_MAIN(MappingTest)
#include "tst_mapping.moc"
