/*
 * Feeds literal byte strings to Reply::decode and compares what comes back: the kind of reply, its
 * text, and the element tree read through ReplyNode. Most tests come in pairs: a function ending
 * in _data fills a table, and Qt Test runs the function of the same name once for each row. Some
 * tests hand the decoded reply on to RecordMapping, to show that the records built from it match
 * the tree. One test decodes each body a second time with the general reader and requires the same
 * result. The tests share no state, so they can run alone or in any order.
 */
#include <QtTest>

#include "../../fuzz/ReplyExercise.h"
#include "service/RecordMapping.h"
#include "service/Reply.h"
#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"

// How reply bodies decode: documents, bare texts, nothing, and hostile input.
class ReplyTest : public QObject
{
    Q_OBJECT

private slots:
    // A body that is no well-formed document with a single root is not an error here: it becomes
    // Text and carries the body as its text. Document rows expect an empty text and the others an
    // empty root name, so each row also checks that the unused side stays empty.
    void kinds_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("root");
        // The kind travels through the table as an int, so kinds() must convert reply.kind() the
        // same way before comparing.
        const int empty = int(Reply::Kind::Empty), text = int(Reply::Kind::Text), doc = int(Reply::Kind::Document);
        QTest::newRow("empty") << QByteArray() << empty << QString() << QString();
        QTest::newRow("blanks only") << QByteArray(" \r\n\t\n") << empty << QString() << QString();
        QTest::newRow("sentinel") << QByteArray("No recipe found") << text << "No recipe found" << QString();
        QTest::newRow("sentinel LF") << QByteArray("No recipes found\n") << text << "No recipes found" << QString();
        QTest::newRow("sentinel CRLF") << QByteArray("Invalid username or password\r\n") << text
                                       << "Invalid username or password" << QString();
        // Only the line end is dropped, not blanks in general: " No recipe found \n" keeps the
        // blank on both sides and loses just the newline.
        QTest::newRow("inner blanks kept") << QByteArray(" No recipe found \n") << text << " No recipe found "
                                           << QString();
        QTest::newRow("document") << QByteArray("<recipes><total_pages>2</total_pages></recipes>") << doc
                                  << QString() << "recipes";
        // XML allows nothing before its declaration, so this row passes only if the decoder skips
        // the byte order mark and the newline that follow each other at the start.
        QTest::newRow("declaration, BOM, blanks") << QByteArray("\xEF\xBB\xBF\n<?xml version=\"1.0\"?>\n<user/>")
                                                  << doc << QString() << "user";
        QTest::newRow("comment and PI") << QByteArray("<!-- x --><?pi x?><picture><picture_id>9</picture_id></picture>")
                                        << doc << QString() << "picture";
        // Nothing of a broken tree is kept: the recipes element opened correctly, yet the whole
        // body comes back as text and the root has no name.
        QTest::newRow("malformed") << QByteArray("<recipes><recipe></recipes>") << text
                                   << "<recipes><recipe></recipes>" << QString();
        QTest::newRow("truncated") << QByteArray("<recipes><recipe><name>Nasi") << text
                                   << "<recipes><recipe><name>Nasi" << QString();
        QTest::newRow("two roots") << QByteArray("<a/><b/>") << text << "<a/><b/>" << QString();
        QTest::newRow("text after root") << QByteArray("<a/>tail") << text << "<a/>tail" << QString();
        // The unclosed br makes this page ill-formed XML, which is why it counts as text.
        QTest::newRow("html error page") << QByteArray("<html><body>Oops<br></body></html>\n") << text
                                         << "<html><body>Oops<br></body></html>" << QString();
        QTest::newRow("undeclared entity") << QByteArray("<a>&nope;</a>") << text << "<a>&nope;</a>" << QString();
        QTest::newRow("invalid UTF-8 text") << QByteArray("No \xff\xfe found") << text
                                            << QString::fromUtf8("No \xff\xfe found") << QString();
        // C3 opens a two-byte sequence, but 28 is "(" and cannot continue it. The tags balance, so
        // the bad encoding alone turns this body into text.
        QTest::newRow("invalid UTF-8 in document") << QByteArray("<a>\xc3\x28</a>") << text
                                                   << QString::fromUtf8("<a>\xc3\x28</a>") << QString();
    }
    void kinds()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, root);
        const Reply reply = Reply::decode(body);
        QCOMPARE(int(reply.kind()), kind);
        QCOMPARE(reply.text(), text);
        QCOMPARE(reply.root().name(), root);
        // root(name) yields a node that tests true only when the root has that name. A document
        // with root "user" gives false here, just as a text reply does.
        QCOMPARE(bool(reply.root(u"recipes")), root == u"recipes");
    }

    // isText() compares the whole text once the line end is gone. One letter more makes it another
    // message, and the same words inside an element belong to a document and do not match.
    void sentinelsCompareExactly()
    {
        QVERIFY(Reply::decode("No recipe found\r\n").isText(u"No recipe found"));
        QVERIFY(!Reply::decode("No recipes found").isText(u"No recipe found"));
        QVERIFY(!Reply::decode("<r>No recipe found</r>").isText(u"No recipe found"));
    }

    void oneChildOrSeveral_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("none") << QByteArray("<recipes><total_pages>1</total_pages></recipes>") << QList<int>{};
        QTest::newRow("one") << QByteArray("<recipes><recipe><recipe_id>4</recipe_id></recipe></recipes>")
                             << QList<int>{4};
        QTest::newRow("several, mixed with others")
            << QByteArray("<recipes>\n  <recipe><recipe_id>4</recipe_id></recipe>\n  <total_pages>3</total_pages>\n"
                          "  <recipe><recipe_id>5</recipe_id></recipe><other/><recipe><recipe_id>6</recipe_id>"
                          "</recipe>\n</recipes>")
            << QList<int>{4, 5, 6};
    }
    // Elements are picked by name and keep document order, whatever stands between them: 4,
    // total_pages, 5, other, 6 reads as 4, 5, 6.
    void oneChildOrSeveral()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<int>, ids);
        const Reply reply = Reply::decode(body);
        QList<int> got;
        for (const ReplyNode &recipe : reply.root(u"recipes").all(u"recipe"))
            got.append(recipe.integer(u"recipe_id"));
        QCOMPARE(got, ids);
        ObservableList list;
        // True means the reply was a usable list, not that something was added: the "none" row
        // expects true and a count of 0.
        QVERIFY(RecordMapping::appendRecipes(reply, &list));
        QCOMPARE(list.count(), ids.size());
    }

    void elementsReadByText()
    {
        // The name is built from three pieces: the text " Nasi & " with its reference resolved,
        // the CDATA content "<lemak>" taken literally, and a final blank. They join into one
        // string and the outer blanks stay. Attributes such as type and lang do not affect the
        // values.
        const Reply reply = Reply::decode(
            "<recipe>\n  <category-id type=\"integer\">3</category-id>\n  <name lang=\"ms\"> Nasi &amp; "
            "<![CDATA[<lemak>]]> </name>\n  <empty/>\n  <mixed>a<b>1</b>c</mixed></recipe>");
        const ReplyNode recipe = reply.root(u"recipe");
        QVERIFY(recipe);
        QCOMPARE(recipe.integer(u"category-id"), 3);
        QCOMPARE(recipe.text(u"name"), QStringLiteral(" Nasi & <lemak> "));
        // text() gives an empty string both for an empty element and for a missing one, so has()
        // is the way to tell them apart.
        QVERIFY(recipe.has(u"empty"));
        QCOMPARE(recipe.text(u"empty"), QString());
        QCOMPARE(recipe.text(u"missing"), QString());
        QCOMPARE(recipe.child(u"mixed").text(), QString()); // a record has no text of its own
        QCOMPARE(recipe.child(u"mixed").integer(u"b"), 1);
        QCOMPARE(recipe.text(), QString());
        // The line breaks and indents between the elements are not children; only category-id,
        // name, empty and mixed count.
        QCOMPARE(recipe.children().size(), 4);
    }

    void totalPages_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<int>("pages");
        QTest::newRow("missing") << QByteArray() << 0;
        QTest::newRow("empty") << QByteArray("<total_pages/>") << 0;
        QTest::newRow("zero") << QByteArray("<total_pages>0</total_pages>") << 0;
        QTest::newRow("number") << QByteArray("<total_pages type=\"integer\">12</total_pages>") << 12;
        QTest::newRow("not a number") << QByteArray("<total_pages>many</total_pages>") << 0;
        // ReplyNode::toInteger keeps a minus sign, as the "sign" row of integers_data() shows, so
        // the floor of 0 is a rule of totalPages itself.
        QTest::newRow("negative") << QByteArray("<total_pages>-3</total_pages>") << 0;
        QTest::newRow("digits then text") << QByteArray("<total_pages>7 pages</total_pages>") << 7;
    }
    void totalPages()
    {
        QFETCH(QByteArray, element);
        QFETCH(int, pages);
        // A recipe stands in front of the element, so the page count must be found by name and not
        // as the first child. The "missing" row leaves that recipe as the sole child.
        const Reply reply = Reply::decode("<recipes><recipe/>" + element + "</recipes>");
        QCOMPARE(RecordMapping::totalPages(reply.root(u"recipes")), pages);
    }

    // Reading never fails: leading blanks are skipped, an optional sign is taken, digits are read
    // up to the first other character, and no digits at all means 0.
    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "42" << 42;
        QTest::newRow("leading digits") << "12abc" << 12;
        QTest::newRow("no digits") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("leading blanks") << " \n 7" << 7;
        QTest::newRow("sign") << "-5" << -5;
        QTest::newRow("plus") << "+5" << 5;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("decimal point") << "3.9" << 3;
        // Twenty nines exceed even an unsigned 64-bit integer, so the limit has to be applied
        // while the digits are read; clamping a finished sum would come too late.
        QTest::newRow("too large clamps") << "99999999999999999999" << std::numeric_limits<int>::max();
        QTest::newRow("too small clamps") << "-99999999999" << std::numeric_limits<int>::min();
        // Unicode classes U+0663 as a decimal digit with the value 3. The expected 0 means the
        // digit test must accept ASCII 0 to 9 only.
        QTest::newRow("arabic-indic digits are not digits") << QString::fromUtf8("\u0663") << 0;
    }
    void integers()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ReplyNode::toInteger(text), value);
    }

    // Ingredients put the name before the id and instructions the other way round, so the fields
    // must be found by name at each level.
    void nestedDetailLines()
    {
        const Reply reply = Reply::decode(
            "<recipe><ingredients><ingredient><name>2 biji telur</name><ingredient_id>11</ingredient_id></ingredient>"
            "<ingredient><name>Garam</name><ingredient_id>12</ingredient_id></ingredient></ingredients>"
            "<instructions><instruction><instruction_id>21</instruction_id><name>Pukul telur</name></instruction>"
            "</instructions></recipe>");
        const ReplyNode recipe = reply.root(u"recipe");
        QCOMPARE(recipe.child(u"ingredients").all(u"ingredient").size(), 2);
        QCOMPARE(recipe.child(u"instructions").all(u"instruction").size(), 1);
        QCOMPARE(recipe.child(u"instructions").child(u"instruction").integer(u"instruction_id"), 21);
        QCOMPARE(recipe.child(u"ingredients").all(u"ingredient").at(1).text(u"name"), QStringLiteral("Garam"));
    }

    // Plain documents take a fast path; whatever it accepts must read exactly
    // as the general reader reads it.
    void fastPathAgrees_data()
    {
        // An empty name column skips the last comparison in fastPathAgrees(); such rows assert
        // only that both readers agree.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");
        const QByteArray r = "<recipe><name>";
        const QByteArray e = "</name></recipe>";
        QTest::newRow("plain") << r + "Nasi" + e << "Nasi";
        QTest::newRow("references") << r + "a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;" + e
                                    << "a & b <c> \"d\" 'e'";
        // U+1F35C lies beyond the 16-bit range, so that single reference must become two QChars, a
        // surrogate pair.
        QTest::newRow("character references") << r + "&#65;&#x42;&#xe9;&#x1F35C;" + e
                                              << QString::fromUtf8("AB\u00e9\U0001F35C");
        // XML turns a raw CR LF pair and a lone CR into one LF each. A CR written as a reference,
        // as in the next row, is exempt and stays a CR.
        QTest::newRow("CR LF and CR") << r + "a\r\nb\rc\n" + e << "a\nb\nc\n";
        QTest::newRow("CR by reference") << r + "a&#13;b" + e << "a\rb";
        QTest::newRow("UTF-8") << r + "Kuih \xc3\xa9 \xe6\x97\xa5" + e << QString::fromUtf8("Kuih \u00e9 \u65e5");
        QTest::newRow("blanks kept") << r + "  " + e << "  ";
        QTest::newRow("empty element") << QByteArray("<recipe><name/></recipe>") << "";
        QTest::newRow("attributes") << QByteArray("<recipe a='1' b=\"x &amp; y\" ><name c = \"2\">n</name ></recipe>")
                                    << "n";
        QTest::newRow("declaration") << "<?xml version=\"1.0\" encoding=\"utf-8\" standalone='yes'?>\n" + r + "n" + e
                                     << "n";
        // E9 alone is invalid UTF-8 but is "é" in Latin-1, so the name comes out right only if the
        // declared encoding is honoured.
        QTest::newRow("latin-1 declared") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + r + "caf\xe9" + e
                                          << QString::fromUtf8("caf\u00e9");
        QTest::newRow("comment") << r + "a<!-- b -->c" + e << "ac";
        QTest::newRow("CDATA") << r + "<![CDATA[<&>]]>" + e << "<&>";
        QTest::newRow("prefixed names") << QByteArray("<recipe><x:name xmlns:x='u'>n</x:name></recipe>") << "";
        // From here to the text after the root, each body breaks a rule of XML 1.0: an attribute
        // given twice, no blank between attributes, "]]>" or a bare ampersand in text, an
        // undeclared entity, a forbidden character, a wrong end tag. A check left out of the fast
        // path would show as a disagreement between the readers.
        QTest::newRow("duplicate attribute") << QByteArray("<recipe a='1' a='2'><name>n</name></recipe>") << "";
        QTest::newRow("attributes without blank") << QByteArray("<recipe a='1'b='2'><name>n</name></recipe>") << "";
        QTest::newRow("]]> in text") << r + "a]]>b" + e << "";
        QTest::newRow("bare ampersand") << r + "a & b" + e << "";
        QTest::newRow("unknown entity") << r + "&nbsp;" + e << "";
        QTest::newRow("control character") << r + "a\x01b" + e << "";
        // U+FFFF is EF BF BF; the literal breaks before "b", which would
        // otherwise run on as part of the last escape.
        QTest::newRow("U+FFFF") << r + "a\xef\xbf\xbf" "b" + e << "";
        QTest::newRow("reference to a control") << r + "&#1;" + e << "";
        QTest::newRow("mismatched end") << QByteArray("<recipe><name>n</nama></recipe>") << "";
        QTest::newRow("text after root") << r + "n" + e + "x" << "";
        QTest::newRow("version 1.1") << "<?xml version=\"1.1\"?>" + r + "n" + e << "";
    }
    void fastPathAgrees()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        const Reply fast = Reply::decode(body);
        const Reply general = Reply::decodeWithGeneralReader(body);
        QVERIFY(sameReply(fast, general));
        // Agreement alone would miss a mistake that both readers make, so rows with a name also
        // pin the value.
        if (!name.isEmpty())
            QCOMPARE(fast.root(u"recipe").text(u"name"), name);
    }

    // Hostile bodies: each must decode quickly to its text or to no records.
    void hostile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QByteArray deep;
        // Each level takes 7 bytes, 3 for the start tag and 4 for the end tag; the 16 are spare
        // room.
        deep.reserve(200000 * 7 + 16);
        for (int i = 0; i < 200000; ++i)
            deep += "<a>";
        for (int i = 0; i < 200000; ++i)
            deep += "</a>";
        QTest::newRow("200000 levels") << deep;
        // 600000 "<" characters, replaced three at a time, give 200000 start tags and no end tag.
        QTest::newRow("200000 levels unclosed") << QByteArray(200000 * 3, '<').replace("<<<", "<a>");
        // Each entity names the one before it ten times. lol is 3 characters, lol1 would be 30,
        // lol2 300, and lol9 about 3 billion if it were expanded.
        QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">";
        laughs += "<!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">";
        for (int i = 2; i <= 9; ++i) {
            laughs += "<!ENTITY lol" + QByteArray::number(i) + " \"";
            for (int j = 0; j < 10; ++j)
                laughs += "&lol" + QByteArray::number(i - 1) + ";";
            laughs += "\">";
        }
        laughs += "]><recipes><recipe><name>&lol9;</name></recipe></recipes>";
        QTest::newRow("billion laughs") << laughs;
        // a stands for b and b for a, so expanding either would never end.
        QTest::newRow("recursive entity")
            << QByteArray("<!DOCTYPE r [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]><recipes><recipe><name>&a;</name>"
                          "</recipe></recipes>");
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE r [<!ENTITY x SYSTEM \"http://127.0.0.1:1/steal\">]><recipes><recipe><name>&x;"
                          "</name></recipe></recipes>");
        QTest::newRow("external DTD")
            << QByteArray("<!DOCTYPE recipes SYSTEM \"http://127.0.0.1:1/r.dtd\"><recipes><recipe><name>&x;</name>"
                          "</recipe></recipes>");
        QTest::newRow("parameter entity")
            << QByteArray("<!DOCTYPE r [<!ENTITY % p SYSTEM \"file:///etc/passwd\"> %p;]><recipes/>");
        // The length is given because the first byte is NUL; without it the array would end there
        // and be empty.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02<\xff\xfe\x00>", 8);
        QTest::newRow("NUL inside document") << (QByteArray("<recipes><recipe>") + '\0' + QByteArray("</recipe></recipes>"));
        // The x elements exceed the cap by one even before their root is counted.
        QTest::newRow("many siblings past the cap")
            << "<recipes>" + QByteArray("<x/>").repeated(Reply::kMaxElements + 1) + "</recipes>";
    }
    void hostile()
    {
        QFETCH(QByteArray, body);
        QElapsedTimer timer;
        timer.start();
        const Reply reply = Reply::decode(body);
        ObservableList list;
        // The result is ignored on purpose: some bodies decode to text, and what counts is that no
        // record reaches the list.
        RecordMapping::appendRecipes(reply, &list);
        QVERIFY(reply.isText() || reply.isDocument());
        QCOMPARE(list.count(), 0);
        // A reply that fell back to text still holds the raw body with its many "&lol;"
        // references. Those are separated by "&" and ";", so five "lol" in a row can only come
        // from expansion.
        QVERIFY2(!reply.text().contains(QLatin1String("lollollollollol")), "entities must not be expanded");
        QVERIFY(timer.elapsed() < 20000); // a hang shows as a test time-out, this only names it
    }

    void bodyOverTheLimitIsNotRead()
    {
        QByteArray body = "<recipes>";
        const QByteArray one = "<recipe><recipe_id>1</recipe_id><name>Nasi</name></recipe>";
        body.reserve(64 * 1024 * 1024 + one.size());
        // The loop stops at the first size of 64 MiB or more, and the end tag comes on top, so the
        // body is well-formed and too large. Unlike other refused bodies it is not handed back as
        // text: the text stays empty.
        while (body.size() < 64 * 1024 * 1024)
            body += one;
        body += "</recipes>";
        const Reply reply = Reply::decode(body);
        QVERIFY(reply.isText());
        QCOMPARE(reply.text(), QString());
        QVERIFY(!reply.root());
    }

    void largestBodyStillDecodes()
    {
        const QByteArray one = "<recipe><recipe_id>1</recipe_id><name>Nasi lemak</name></recipe>\n";
        QByteArray body = "<recipes>";
        body.reserve(Reply::kMaxBodyBytes);
        int count = 0;
        // The 10 is the length of "</recipes>". The finished body therefore stays within
        // kMaxBodyBytes and falls short of it by less than one more record.
        while (body.size() + one.size() + 10 <= Reply::kMaxBodyBytes) {
            body += one;
            ++count;
        }
        body += "</recipes>";
        const Reply reply = Reply::decode(body);
        QVERIFY(reply.isDocument());
        // Each record has three elements, so the tree holds 3 * count + 1 of them. A kMaxElements
        // too low for a body of the greatest size would fail here.
        QCOMPARE(reply.root(u"recipes").all(u"recipe").size(), count);
    }
};

// Runs on a QCoreApplication, so no display is needed. The include after it brings in the
// meta-object code that Q_OBJECT requires for a class declared in a .cpp.
QTEST_GUILESS_MAIN(ReplyTest)
#include "tst_reply.moc"
