/*
 * Checks the text field that carries its hint as text, and the birthday callout, first as plain
 * C++ objects and then through QML in a harness window. The object tests change a property, call
 * settle() so that the field's deferred pass runs, and then compare. The QML tests build a small
 * layout with load(), drive it with key and mouse events, and compare the items as well as the C++
 * object behind them. Those objects reach QML as plain pointers in properties, so the layout has
 * to be deleted before they go out of scope.
 */
#include <QAccessible>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtTest>

#include "UiHarness.h"
#include "app/ItemSearch.h"
#include "components/BirthdayCallout.h"
#include "components/TextInputHint.h"

namespace {
// The background expected of a read-only field, compared both on the C++ object and on the QML
// item drawn from it.
const QColor kGrey(0xE5, 0xE5, 0xE5);

// A field as a screen makes it, once its first pass has run.
std::unique_ptr<TextInputHint> field(const QString &hint, bool enabled = true, bool editable = true)
{
    // The object has no parent, so the returned pointer is its only owner. Both flags are set
    // before settle(), because the first pass decides from them whether the hint appears.
    auto input = std::make_unique<TextInputHint>(hint, nullptr);
    input->setEnabled(enabled);
    input->setEditable(editable);
    AppHarness::settle();
    return input;
}

// Keys go to the window and from there to the item with the active focus, so the caller has to
// focus a field first. One key click is sent per byte, which limits the text to ASCII.
void type(UiHarness &ui, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(ui.window(), *c);
}

// Takes a scene position, rounded to whole pixels, and renders afterwards so that the outcome of
// the click can be compared at once.
void click(UiHarness &ui, const QPointF &at)
{
    QTest::mouseClick(ui.window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    ui.render(50);
}

// Loads a small layout over the presenter, with `logic` handed in.
QQuickItem *load(UiHarness &ui, const QByteArray &qml, const QVariantMap &properties)
{
    // Created in the engine behind the harness window, so the layout runs beside the application's
    // own QML.
    QQmlComponent component(qmlEngine(ui.window()));
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport MyKuvero\n" + qml,
                      QUrl(QStringLiteral("qrc:/component-test.qml")));
    // Initial properties are in place before bindings are first evaluated, so `input: name` never
    // sees a null object. The result is null if creation fails or the root is no QQuickItem;
    // callers test for that. setParentItem() sets only the visual parent, so deleting the item
    // remains the caller's task.
    auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
    if (!item)
        qWarning("%s", qPrintable(component.errorString()));
    else
        item->setParentItem(ui.window()->contentItem());
    ui.render();
    return item;
}
} // namespace

// Qt Test runs the private slots as tests, in order of declaration. A slot whose name ends in
// `_data` is no test itself: it fills the rows for the test it is named after, whose body then
// runs once per row.
class ComponentsTest : public QObject
{
    Q_OBJECT

private slots:
    void hintShowsJustAfterTheFirstPass_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty field") << "Username" << true << true << "Username";
        // Being read-only does not keep the hint away in the first pass, while being disabled
        // does. Losing the focus is stricter: there a read-only field that is empty stays empty.
        QTest::newRow("read-only field") << "Username" << true << false << "Username";
        QTest::newRow("disabled field") << "Username" << false << true << "";
        QTest::newRow("no hint") << "" << true << true << "";
    }
    void hintShowsJustAfterTheFirstPass()
    {
        QFETCH(QString, hint);
        QFETCH(bool, enabled);
        QFETCH(bool, editable);
        QFETCH(QString, text);
        TextInputHint input(hint, nullptr);
        input.setEnabled(enabled);
        input.setEditable(editable);
        QCOMPARE(input.text(), QString()); // not yet: after this pass
        AppHarness::settle();
        QCOMPARE(input.text(), text);

        // Text that is set before the first pass wins over the hint, whatever the row says about
        // the hint.
        TextInputHint filled(hint, nullptr);
        filled.setText(QStringLiteral("ali"));
        AppHarness::settle();
        QCOMPARE(filled.text(), QStringLiteral("ali"));
    }

    void focusMovesBetweenHintAndUserText_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("gained"); // focus gained, else lost
        QTest::addColumn<QString>("after");
        // Typing exactly the hint is the same as leaving the hint: it empties.
        QTest::newRow("in, hint or typed hint") << true << true << "Password" << true << "";
        QTest::newRow("in, user text") << true << true << "pass" << true << "pass";
        // A field that is disabled or read-only ignores focus in both directions: gaining it does
        // not clear the hint, and losing it does not bring the hint into an empty field.
        QTest::newRow("in, disabled") << false << true << "Password" << true << "Password";
        QTest::newRow("in, read-only") << true << false << "Password" << true << "Password";
        QTest::newRow("out, empty") << true << true << "" << false << "Password";
        QTest::newRow("out, user text") << true << true << "pass" << false << "pass";
        QTest::newRow("out, disabled") << false << true << "" << false << "";
        QTest::newRow("out, read-only") << true << false << "" << false << "";
    }
    void focusMovesBetweenHintAndUserText()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, editable);
        QFETCH(QString, before);
        QFETCH(bool, gained);
        QFETCH(QString, after);
        auto input = field(QStringLiteral("Password"), enabled, editable);
        // field() has already run the first pass, so this replaces whatever hint that pass put in
        // and the row starts from exactly `before`.
        input->setText(before);
        if (gained)
            input->focusIn();
        else
            input->focusOut();
        QCOMPARE(input->text(), after);
        // Showing the hint is judged by the text alone. It is expected in the three rows that end
        // with "Password", two of which are fields that ignored the focus.
        QCOMPARE(input->showingHint(), after == QLatin1String("Password"));
    }

    // After a refused sign-in the logic empties the field: it stays empty,
    // without the hint, until it next loses the focus.
    void emptiedByTheLogicStaysEmptyUntilFocusLeaves()
    {
        auto input = field(QStringLiteral("Username"));
        input->focusIn();
        input->setText(QStringLiteral("ali"));
        input->setText(QString());
        // Runs any pass the two setText() calls may have queued; only the first pass may fill in a
        // hint unasked, so the field must still be empty.
        AppHarness::settle();
        QCOMPARE(input->text(), QString());
        input->focusIn();
        QCOMPARE(input->text(), QString());
        input->focusOut();
        QCOMPARE(input->text(), QStringLiteral("Username"));
    }

    void settingTheHintDoesNotShowIt()
    {
        // Uses up the first pass with an empty hint, so the hint set below can no longer appear
        // through it.
        auto input = field(QString());
        // Attached after field() has settled, so signals from creation are not counted. The single
        // commit expected below covers setHint() together with the pass that follows it.
        QSignalSpy commits(input.get(), &TextInputHint::valueCommit);
        input->setHint(QStringLiteral("E-mail"));
        AppHarness::settle();
        QCOMPARE(commits.count(), 1);
        QCOMPARE(input->text(), QString());
        input->focusOut();
        QCOMPARE(input->text(), QStringLiteral("E-mail"));
    }

    // Read-only turns light grey; editable again brings the earlier colour
    // back, even after further passes while read-only.
    void readOnlyIsLightGrey()
    {
        TextInputHint input(QStringLiteral("Nama"), nullptr);
        input.setBackgroundColor(QColor(0xFF, 0xF4, 0xE0));
        AppHarness::settle();
        input.setEditable(true); // no change: nothing happens
        AppHarness::settle();
        QCOMPARE(input.backgroundColor(), QColor(0xFF, 0xF4, 0xE0));

        input.setEditable(false);
        QCOMPARE(input.backgroundColor(), QColor(0xFF, 0xF4, 0xE0)); // applied in the next pass
        AppHarness::settle();
        QCOMPARE(input.backgroundColor(), kGrey);
        // This pass starts with the background already grey. If it stored the current colour as
        // the one to restore, the cream set at the start would be lost and the last comparison
        // would find grey.
        input.setHint(QStringLiteral("Nama resipi")); // another pass while read-only
        AppHarness::settle();
        QCOMPARE(input.backgroundColor(), kGrey);

        input.setEditable(true);
        AppHarness::settle();
        QCOMPARE(input.backgroundColor(), QColor(0xFF, 0xF4, 0xE0));
    }

    void enterIsKeyThirteen()
    {
        auto input = field(QStringLiteral("Cari"));
        QSignalSpy enter(input.get(), &TextInputHint::enterPressed);
        // 65 is sent first to show that other keys raise nothing, so the one signal counted
        // belongs to 13. These are plain numbers, not Qt::Key values: Qt::Key_Return is
        // 0x01000004.
        input->keyPressed(65);
        input->keyPressed(13);
        QCOMPARE(enter.count(), 1);
    }

    // The QML field shows the C++ state and reports focus, typing and Enter.
    void qmlFieldFollowsItsInput()
    {
        UiHarness ui(QSize(360, 640));
        // Both inputs have settled and hold their hints before QML binds to them, so the items
        // must pick up existing state and not only later changes.
        auto name = field(QStringLiteral("Username"));
        auto other = field(QStringLiteral("Password"));
        other->setPassword(true);
        // The two `property QtObject` lines receive the objects passed to load(). The high z lifts
        // the form above the application's screen, which shares the window.
        QQuickItem *form = load(ui, R"(
            Column {
                property QtObject name
                property QtObject other
                y: 100; z: 100000; width: 300
                TextInputHint { objectName: "nameTI"; input: name; width: parent.width }
                TextInputHint { objectName: "otherTI"; input: other; width: parent.width }
            })", {{QStringLiteral("name"), QVariant::fromValue<QObject *>(name.get())},
                  {QStringLiteral("other"), QVariant::fromValue<QObject *>(other.get())}});
        QVERIFY(form);
        QQuickItem *nameField = ui.find(QStringLiteral("nameTI"));
        QQuickItem *otherField = ui.find(QStringLiteral("otherTI"));
        QVERIFY(nameField && otherField);
        QCOMPARE(nameField->property("text").toString(), QStringLiteral("Username"));
        // A password field masks at all times; its hint is drawn over it.
        QCOMPARE(otherField->property("echoMode").toInt(), 2);
        QCOMPARE(otherField->property("text").toString(), QStringLiteral("Password"));
        QQuickItem *hint = findVisibleItem(otherField, QStringLiteral("passwordHint"));
        QVERIFY(hint);
        QCOMPARE(hint->property("text").toString(), QStringLiteral("Password"));

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(nameField);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Username"));
        QCOMPARE(iface->role(), QAccessible::EditableText);

        ui.window()->requestActivate();
        // Focus on the item has to reach the C++ object, which clears the hint, and the empty text
        // has to come back to the item. Hence both sides are compared.
        nameField->forceActiveFocus();
        ui.render(30);
        QCOMPARE(name->text(), QString());
        QCOMPARE(nameField->property("text").toString(), QString());
        // Created before typing, so the count of 1 also shows that the letters a, l and i do not
        // count as Enter.
        QSignalSpy enter(name.get(), &TextInputHint::enterPressed);
        type(ui, "ali");
        QTest::keyClick(ui.window(), Qt::Key_Return);
        QCOMPARE(name->text(), QStringLiteral("ali"));
        QCOMPARE(enter.count(), 1);

        otherField->forceActiveFocus();
        ui.render(30);
        QCOMPARE(other->text(), QString());
        type(ui, "rahsia");
        QCOMPARE(otherField->property("echoMode").toInt(), 2); // typed text is hidden
        QVERIFY(!findVisibleItem(otherField, QStringLiteral("passwordHint")));
        // Both fields now hold user text, so neither losing nor gaining the focus may change it.
        nameField->forceActiveFocus();
        ui.render(30);
        QCOMPARE(name->text(), QStringLiteral("ali"));
        QCOMPARE(other->text(), QStringLiteral("rahsia"));

        // Changed on the C++ side only; the render lets the deferred pass set the grey and the
        // item take it over.
        name->setEditable(false);
        ui.render(30);
        QVERIFY(nameField->property("readOnly").toBool());
        auto *background = nameField->property("background").value<QQuickItem *>();
        QVERIFY(background);
        QCOMPARE(background->property("color").value<QColor>(), kGrey);
        // A failing binding only logs a warning and need not upset a comparison, so the collected
        // warnings are checked last, over the whole run.
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
        // `name` and `other` are destroyed before `ui`, so the form bound to them has to go first.
        delete form;
    }

    void calloutKeepsItsDateInRange()
    {
        BirthdayCallout callout;
        QCOMPARE(callout.ds(), QDate(1990, 1, 1));
        // A date before the minimum is raised to it and a future one is lowered to today. An
        // invalid date also becomes today, not the minimum.
        callout.setDs(QDate(1850, 6, 1));
        QCOMPARE(callout.ds(), callout.minimumDate());
        callout.setDs(QDate::currentDate().addYears(3));
        QCOMPARE(callout.ds(), QDate::currentDate());
        callout.setDs(QDate());
        QCOMPARE(callout.ds(), QDate::currentDate());
        // 2000 is divisible by 400 and so a leap year, although it is a full century.
        QCOMPARE(BirthdayCallout::daysInMonth(2000, 2), 29);
        QCOMPARE(BirthdayCallout::daysInMonth(2001, 2), 28);
    }

    // Opened at its control, with an arrow toward it; the spinner's date is
    // chosen on a tap, a press outside closes it without choosing.
    void calloutOpensAtItsControlAndChoosesTheSpinnersDate()
    {
        UiHarness ui(QSize(360, 640));
        BirthdayCallout logic;
        logic.setDs(QDate(1985, 3, 5));
        // The callout sits at y 44 inside `dob`, thus at 164 in the window, while the control ends
        // at 160. Its `chosen` signal is recorded in `picked`, where the test can read it.
        QQuickItem *host = load(ui, R"(
            Item {
                id: host
                property QtObject logic
                property var picked: []
                anchors.fill: parent
                z: 100000
                Rectangle {
                    id: dob; objectName: "dob"; x: 40; y: 120; width: 280; height: 40; color: "white"
                    BirthdayCallout {
                        objectName: "callout"; logic: host.logic; y: dob.height + 4
                        onChosen: (year, month, day) => host.picked = [year, month, day]
                    }
                }
            })", {{QStringLiteral("logic"), QVariant::fromValue<QObject *>(&logic)}});
        QVERIFY(host);
        // The spinner cannot be found until the callout opens, so finding it later proves the
        // opening.
        QVERIFY(!ui.find(QStringLiteral("ds")));
        logic.openCallout();
        ui.render(300);
        QQuickItem *ds = ui.find(QStringLiteral("ds"));
        QVERIFY(ds);
        QQuickItem *dob = ui.find(QStringLiteral("dob"));
        const QPointF dsTop = ds->mapToScene(QPointF(0, 0));
        QVERIFY(dsTop.y() > dob->mapToScene(QPointF(0, dob->height())).y()); // below its control
        for (const char *wheel : {"dsDay", "dsMonth", "dsYear"})
            QVERIFY2(ui.find(QLatin1String(wheel)), wheel);
        // Wheel positions count from zero and the years begin at 1920: 1985 is index 65, March is
        // 2 and the 5th is 4.
        QCOMPARE(ui.find(QStringLiteral("dsYear"))->property("currentIndex").toInt(), 1985 - 1920);
        QCOMPARE(ui.find(QStringLiteral("dsMonth"))->property("currentIndex").toInt(), 2);
        QCOMPARE(ui.find(QStringLiteral("dsDay"))->property("currentIndex").toInt(), 4);
        ui.shot(QStringLiteral("shell"), QStringLiteral("birthday-callout-phone"));

        // The chosen month counts from one, unlike the wheel index: March arrives as 3.
        click(ui, ds->mapToScene(QPointF(ds->width() / 2, ds->height() / 2)));
        QCOMPARE(host->property("picked").toList(), (QVariantList{1985, 3, 5}));

        // Emptied so that a choice made by the press outside would show up in the last comparison.
        host->setProperty("picked", QVariantList());
        click(ui, QPointF(20, 600)); // outside
        ui.render(300);
        QVERIFY(!logic.isOpen());
        QVERIFY(!ui.find(QStringLiteral("ds")));
        QCOMPARE(host->property("picked").toList(), QVariantList());
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
        delete host;
    }
};

// The Q_OBJECT class is defined in this .cpp file, so its moc output has to be included after it.
QTEST_MAIN(ComponentsTest)
#include "tst_components.moc"
