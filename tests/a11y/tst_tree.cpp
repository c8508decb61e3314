/*
 * Opens each screen in a new UiHarness with scripted replies and hands its window to
 * A11y::audit(), then presses single controls through their accessible action and checks the
 * effect. A test runs script() first, which starts the app and waits for its lists, then open(),
 * which sets the model state a screen needs before pushing it, and then inspects the window. The
 * data functions supply the screens, sizes and controls. Nothing is shared between rows, as every
 * harness is a local object.
 */
#include <QAccessible>
#include <QtTest>

#include "../authoring/AuthoringFixture.h"
#include "../recipe/DetailFixture.h"
#include "A11yAudit.h"
#include "UiHarness.h"
#include "components/AlertWithButton.h"
#include "views/browsing/NewHomeView.h"
#include "views/recipe/RecipeDetailView.h"
#include "views/accounts/RegisterNewUserView.h"

// Walks the accessibility tree of every screen, with data in its lists and
// with its pop-ups open: every actionable control has a role, a name, a
// press action that acts and a place in the Tab order.
class TreeTest : public QObject
{
    Q_OBJECT

    static void script(UiHarness &ui)
    {
        ui.service.replyXml("fetch_recipes", Xml::recipes(6, 1, 3));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(5, 1, 2));
        ui.service.replyXml("search_recipe", Xml::recipes(4, 30, 2));
        ui.service.replyXml("user_recipes", Authoring::recipesBy(3, 11, QStringLiteral("chef"), 7));
        ui.service.replyXml("fetch_details", Detail::detailXml(12, {QStringLiteral("2 cawan beras"), QStringLiteral("garam")},
                                                               {QStringLiteral("Basuh beras"), QStringLiteral("Masak")}));
        // Requests that are not scripted get an empty reply, so a screen with no data of its own
        // here still opens.
        ui.service.fallback(FakeService::empty());
        ui.startUp();
        // The counts match the 5 glossaries and 6 recipes scripted above. Screens read these
        // lists, so opening one earlier could show it without rows.
        QVERIFY(ui.waitFor([&] { return ui.locator()->glossaryList()->count() == 5
                                        && ui.locator()->listOfKuveresArray()->count() == 6; }));
    }

    // Brings the screen `kind` on top with data, as a user would reach it.
    static void open(UiHarness &ui, const QString &kind)
    {
        KuveroModelLocator *m = ui.locator();
        if (kind == u"SearchResultView" || kind == u"SearchedRecipeDetailView") {
            // Search results exist only after a search, so both screens go through the home
            // screen's own handlers; the detail screen then opens result 1, the second row.
            auto *home = ui.top<NewHomeView>();
            home->searchTI()->setText(QStringLiteral("Nasi"));
            home->searchTI_keyDownHandler(13);
            QVERIFY(ui.waitFor([&] { return ui.kinds().last() == u"SearchResultView"; }));
            if (kind == u"SearchedRecipeDetailView")
                ui.top()->metaObject()->invokeMethod(ui.top(), "list_clickHandler", Q_ARG(int, 1));
        } else if (kind == u"RecipesByUserView") {
            // Set before the push, so that the new screen finds its author in the model. The index
            // and recipe setup in the other branches comes first for the same reason.
            m->setRecipeAuthor(QStringLiteral("chef"));
            ui.push<View>(kind);
        } else if (kind == u"LoginUserView" || kind == u"UserRecipeDetailView" || kind.startsWith(u"EditRecipe")
                   || kind == u"CreateRecipePage2" || kind == u"CreateRecipeView") {
            Authoring::ownRecipes(ui);
            ui.push<View>(kind);
        } else if (kind == u"LatestRecipeDetailView" || kind == u"ListOfKuveroDetailView") {
            Detail::setIndex(m, kind, 1);
            ui.push<View>(kind);
        } else if (kind == u"EmailRecipeView") {
            Detail::setIndex(m, QStringLiteral("LatestRecipeDetailView"), 1);
            // The e-mail screen is reached from a recipe, so a detail screen is pushed first and
            // its link handler brings up the next one.
            ui.push<RecipeDetailView>(QStringLiteral("LatestRecipeDetailView"))->emailRecipeButton_clickHandler();
        } else if (kind == u"GlossaryDetailView") {
            m->setGlossaryListIndex(2);
            ui.push<View>(kind);
        } else if (kind != u"NewHomeView") {
            ui.push<View>(kind);
        }
        // During a transition the old screen may still be visible, and an audit would mix the
        // controls of both.
        QVERIFY(ui.waitFor([&] { return ui.kinds().last() == kind && !ui.stack()->transitionRunning(); }));
        // An open pop-up keeps its own Tab chain and would add its controls to the findings, so
        // the screen is left alone on the window.
        ui.closeAllPopups();
        ui.render(150);
    }

    static void expectClean(UiHarness &ui)
    {
        const QStringList problems = A11y::audit(ui.window());
        // All the findings are printed at once, one to a line, so a single run shows everything
        // there is to mend on the screen.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        // Done once, before the first harness exists, so every screen is built with accessibility
        // on.
        QAccessible::setActive(true);
    }

    void everyScreen_data()
    {
        // The column order must match the values streamed in below. The 22 screens in two sizes
        // make 44 rows, named like "FaqView 320x480", and a single one can be run by that name.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        for (const char *kind :
             {"NewHomeView", "SearchResultView", "ListOfRecipesView", "LatestKuveroView", "RecipesByUserView",
              "CategoriesView", "SearchedRecipeDetailView", "LatestRecipeDetailView", "ListOfKuveroDetailView",
              "UserRecipeDetailView", "EmailRecipeView", "EmailSupportView", "LoginPageView", "RegisterNewUserView",
              "LoginUserView", "CreateRecipeView", "CreateRecipePage2", "EditRecipe1", "EditRecipe2", "GlossaryView",
              "GlossaryDetailView", "FaqView"})
            for (QSize size : {QSize(320, 480), QSize(1280, 800)})
                QTest::addRow("%s %dx%d", kind, size.width(), size.height()) << QString::fromLatin1(kind) << size;
    }
    void everyScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        // Built inside the function, so the window and its model are gone before the next row
        // starts.
        UiHarness ui(size);
        script(ui);
        open(ui, kind);
        expectClean(ui);
        // The screen's rows are there to be checked.
        if (kind.contains(u"Recipe") && kind.contains(u"Detail")) {
            // An audit of an empty list finds nothing to complain about, so a recipe screen must
            // prove that its ingredients are present.
            QVERIFY(ui.find(QStringLiteral("vgIngr")));
        }
    }

    // The reader's press action does what a tap does, on each kind of control.
    void pressActionActs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("reads"); // its accessible name, or "" for any
        QTest::addColumn<QString>("expect"); // the screen on top after, or a request "?path"
        // The values are the screen, the control's object name, its spoken name and the expected
        // result. An expectation without a question mark, as here, names a screen;
        // "?search_recipe" stands for a request that starts with search_recipe.
        QTest::newRow("button") << "NewHomeView" << "latestKuveroButton" << "Kuvero Terkini" << "LatestKuveroView";
        QTest::newRow("bottom bar") << "FaqView" << "categoriesButton" << "Kategori Resepi" << "CategoriesView";
        QTest::newRow("back button") << "FaqView" << "faqViewBackButton" << "Kembali" << "NewHomeView";
        QTest::newRow("recipe row") << "LatestKuveroView" << "rowKey" << "" << "LatestRecipeDetailView";
        QTest::newRow("author link") << "LatestKuveroView" << "authorKey" << "" << "RecipesByUserView";
        QTest::newRow("category row") << "CategoriesView" << "rowKey" << "" << "?search_recipe";
        // All page cells share one object name, so the spoken name picks the second page; pressing
        // it must fetch that page.
        QTest::newRow("page cell") << "ListOfRecipesView" << "cellKey" << "Halaman 2" << "?fetch_recipes";
        QTest::newRow("glossary row") << "GlossaryView" << "rowKey" << "" << "GlossaryDetailView";
        QTest::newRow("glossary cell") << "GlossaryView" << "cellKey" << "Halaman 2" << "?fetch_glossaries";
        QTest::newRow("link") << "LatestRecipeDetailView" << "emailRecipeButton" << "E-mel kuvero ini" << "EmailRecipeView";
        // Only the start of the request is given, so the rest of its path does not matter here.
        QTest::newRow("delete cross") << "EditRecipe2" << "crossKey" << "Padam: 2 cawan beras" << "?delete_";
    }
    void pressActionActs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(QString, reads);
        QFETCH(QString, expect);
        UiHarness ui(QSize(360, 640));
        script(ui);
        open(ui, kind);
        QAccessibleInterface *target = nullptr;
        // Takes the first match in reading order, so a row without a spoken name presses the first
        // shown control with that object name.
        for (QAccessibleInterface *iface : A11y::shown(ui.window())) {
            if (iface->object()->objectName() == control
                && (reads.isEmpty() || iface->text(QAccessible::Name) == reads)) {
                target = iface;
                break;
            }
        }
        QVERIFY2(target, qPrintable(control + QStringLiteral(" not found")));
        // Checked before use: an item without an action interface would otherwise end the test in
        // a crash, not in a readable failure.
        QVERIFY(target->actionInterface());
        QVERIFY(target->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Opening the screen has already sent requests such as fetch_recipes. If they stayed on
        // record, the page cell row would pass without any press.
        ui.service.clearRequests();
        target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        if (expect.startsWith(u'?')) {
            const QByteArray path = expect.mid(1).toLatin1();
            // Polled, since the request may leave only after the press has been handled.
            QVERIFY(ui.waitFor([&] {
                for (const QByteArray &t : ui.service.targets())
                    if (t.startsWith(path))
                        return true;
                return false;
            }));
        } else {
            QVERIFY(ui.waitFor([&] { return ui.kinds().last() == expect; }));
        }
    }

    // Pop-ups and the date call-out, over their screens.
    void popupsAndCallout()
    {
        UiHarness ui(QSize(360, 640));
        script(ui);
        (new AlertPopUp)->show(QStringLiteral("Error Retrieving Data! Please check your internet connection"));
        ui.render();
        expectClean(ui);
        // Closed before the next screen is opened, so each audit covers one pop-up and the screen
        // beneath it.
        ui.closeAllPopups();

        open(ui, QStringLiteral("UserRecipeDetailView"));
        (new AlertWithButton)->show();
        ui.render();
        expectClean(ui);
        ui.closeAllPopups();

        open(ui, QStringLiteral("RegisterNewUserView"));
        // Calls the field's focus handler directly to open the wheels; the way there by Tab is
        // covered in the keyboard test.
        ui.top<RegisterNewUserView>()->calloutTI_focusInHandler();
        QVERIFY(ui.waitFor([&] { return ui.find(QStringLiteral("dsYear")) != nullptr; }));
        ui.render();
        expectClean(ui);
        for (const char *name : {"dsDaySpin", "dsMonthSpin", "dsYearSpin"}) {
            QAccessibleInterface *wheel = QAccessible::queryAccessibleInterface(ui.find(QLatin1String(name)));
            QVERIFY(wheel);
            // The audit asks a spin box for increase and decrease actions in place of a press, so
            // the role has to be right for that branch to apply.
            QCOMPARE(wheel->role(), QAccessible::SpinBox);
            QVERIFY(wheel->valueInterface());
        }
        // The mouse wheel and the reader's actions turn a wheel and choose.
        auto *form = ui.top<RegisterNewUserView>();
        QAccessibleInterface *year = QAccessible::queryAccessibleInterface(ui.find(QStringLiteral("dsYearSpin")));
        // Fixes the starting point for the turns below: 1990, then 1991 after the mouse wheel,
        // then 1989 after two decreases.
        QCOMPARE(year->valueInterface()->currentValue().toInt(), 1990);
        QQuickItem *wheel = ui.find(QStringLiteral("dsYear"));
        // The event goes to the window, which finds the item under the pointer, so the centre of
        // the wheel is given in scene coordinates.
        const QPointF at = wheel->mapToScene(QPointF(wheel->width() / 2, wheel->height() / 2));
        // An angle of 120 is one notch of a common mouse wheel, and the minus sign turns it down.
        // This moves on to the next year, while the Down key in the keyboard test goes to an
        // earlier one.
        QWheelEvent down(at, ui.window()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(ui.window(), &down);
        QVERIFY(ui.waitFor([&] { return year->valueInterface()->currentValue().toInt() == 1991; }));
        year->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        year->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        // Compared at once, without waiting: the reader's action must have changed the value by
        // the time it returns.
        QCOMPARE(year->valueInterface()->currentValue().toInt(), 1989);
        // The form must follow the wheel, not just the spoken value; birthday1i holds the year as
        // text.
        QCOMPARE(form->birthday1i(), QStringLiteral("1989"));
    }
};

QTEST_MAIN(TreeTest)
#include "tst_tree.moc"
