/*
 * Runs the real QML shell in a harness window and checks the bottom bar, the view stack's slides
 * and the busy spinner by what is on screen. A test pushes or pops views, by a call on the stack
 * or by a mouse click on a bar button, lets the window render, then looks items up by object name
 * and reads their properties and scene positions. Each test builds its own harness, whose stack
 * starts with the home screen, so the tests share no state. Rendering has to come between a stack
 * change and a lookup, since the items follow the stack.
 */
#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include "UiHarness.h"

namespace {
// QVERIFY returns from this helper alone: with a null item the test is marked failed, but the
// calling test runs on to its next line. The render afterwards gives the button's handler time to
// take effect before the caller looks.
void click(UiHarness &ui, QQuickItem *item)
{
    QVERIFY(item);
    QTest::mouseClick(ui.window(), Qt::LeftButton, Qt::NoModifier, UiHarness::centreOf(item));
    ui.render(50);
}

// A missing button gives an empty string, so the comparison in the test reports it instead of a
// crash.
QString pictureOf(QQuickItem *button)
{
    return button ? button->property("picture").toString() : QString();
}

// What a screen reader is told, through the platform's accessibility interface.
QString accessibleName(QQuickItem *item)
{
    // Qt caches the interface and owns it, so it is not deleted here. An item without one gives
    // null, which turns into an empty name.
    QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}
} // namespace

// Most cases are data-driven: the slot ending in _data fills the table, and the slot of the same
// name runs once for each row.
class PresenterTest : public QObject
{
    Q_OBJECT

private slots:
    // The entry screen of a section shows its own button highlighted.
    void bottomBarHighlightsTheSection_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("pictures");
        // The order is home, categories, glossary, FAQ. It must match the button order in the
        // test's loop, because the lists are compared index by index.
        const QStringList plain{"Home_simple_60", "Categories", "Glossary_60", "FAQ_60"};
        QTest::newRow("home") << "NewHomeView" << QStringList{"Home_hover_60", "Categories", "Glossary_60", "FAQ_60"};
        QTest::newRow("categories") << "CategoriesView"
                                    << QStringList{"Home_simple_60", "Categories_hover", "Glossary_60", "FAQ_60"};
        QTest::newRow("glossary") << "GlossaryView"
                                  << QStringList{"Home_simple_60", "Categories", "Glossary_hover_60", "FAQ_60"};
        QTest::newRow("faq") << "FaqView" << QStringList{"Home_simple_60", "Categories", "Glossary_60", "FAQ_hover_60"};
        QTest::newRow("any other") << "LatestKuveroView" << plain;
        // A support screen that is not the section's entry screen leaves the FAQ button plain too.
        QTest::newRow("a second faq") << "EmailSupportView" << plain;
    }
    void bottomBarHighlightsTheSection()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, pictures);
        UiHarness ui;
        // The home screen is already at the bottom of a new stack; pushing it would test a second
        // copy.
        if (kind != QLatin1String("NewHomeView"))
            ui.push<View>(kind);
        ui.closeAllPopups();
        ui.render();
        QStringList shown;
        QStringList names;
        for (const char *button : {"homeButton", "categoriesButton", "glossaryButton", "faqButton"}) {
            QQuickItem *item = ui.find(QLatin1String(button));
            // The button's object name is the failure message, so a missing button can be told
            // from a wrong picture.
            QVERIFY2(item, button);
            shown.append(pictureOf(item));
            names.append(accessibleName(item));
        }
        QCOMPARE(shown, pictures);
        // The spoken names are the same for every row: highlighting swaps the picture and must not
        // touch the name.
        QCOMPARE(names, (QStringList{"Laman Utama", "Kategori Resepi", "Glossary", "Soalan Lazim"}));
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    void bottomBarButtonsMoveTheStack()
    {
        UiHarness ui;
        click(ui, ui.find(QStringLiteral("faqButton")));
        // The second press is made on the FAQ screen itself and still pushes, which is why FaqView
        // is expected twice.
        click(ui, ui.find(QStringLiteral("faqButton")));
        QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", "FaqView", "FaqView"}));
        click(ui, ui.find(QStringLiteral("glossaryButton")));
        click(ui, ui.find(QStringLiteral("categoriesButton")));
        // Three screens so far, plus glossary and categories, make five.
        QCOMPARE(ui.kinds().size(), 5);
        ui.closeAllPopups();
        click(ui, ui.find(QStringLiteral("homeButton")));
        // Home unwinds the stack to its first screen; a push would have left six entries.
        QCOMPARE(ui.kinds(), QStringList{"NewHomeView"});
        QVERIFY(ui.find(QStringLiteral("NewHomeView")));
    }

    // A kept-alive screen keeps its QML item while covered (rows added at run
    // time, scroll position); any other screen's item goes with it.
    void keptAliveScreensKeepTheirItem_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("kept");
        QTest::newRow("kept alive") << "ListOfRecipesView" << true;
        QTest::newRow("made anew") << "EmailSupportView" << false;
    }
    void keptAliveScreensKeepTheirItem()
    {
        QFETCH(QString, kind);
        QFETCH(bool, kept);
        UiHarness ui;
        ui.push<View>(kind);
        ui.render();
        // QPointer turns null when the item is destroyed, which is how the test later tells a kept
        // item from a deleted one.
        QPointer<QQuickItem> item = ui.find(kind);
        QVERIFY(item);
        // The constructor argument makes the screen's item both visual parent and owner, so this
        // child dies with it.
        auto *added = new QQuickItem(item);
        added->setObjectName(QStringLiteral("addedAtRunTime"));
        // The value sits on this one object. A newly made item does not have it and reads back as
        // 0.
        item->setProperty("scrolledTo", 240);

        ui.push<View>(QStringLiteral("FaqView"));
        ui.render();
        QVERIFY(!ui.find(kind)); // covered: not drawn, not in the accessibility tree
        QCOMPARE(bool(item), kept);

        ui.stack()->popView();
        ui.render();
        QQuickItem *again = ui.find(kind);
        QVERIFY(again);
        // In the row that is made anew, item is null by now and again is not, so the comparison
        // gives false as expected.
        QCOMPARE(again == item.data(), kept);
        QCOMPARE(bool(ui.find(QStringLiteral("addedAtRunTime"))), kept);
        QCOMPARE(again->property("scrolledTo").toInt(), kept ? 240 : 0);
        ui.closeAllPopups();
    }

    // Both screens move: the incoming one slides in, the outgoing one (its
    // own item, no picture of the window) slides out the other way and is
    // destroyed only once it is out, unless it is kept alive.
    void transitionsSlideBothScreens_data()
    {
        QTest::addColumn<bool>("push");
        QTest::addColumn<QString>("outgoingKind");
        QTest::addColumn<int>("transition");
        // With 1 the incoming screen starts right of the window and the outgoing one leaves to the
        // left; -1 mirrors both.
        QTest::addColumn<int>("incomingFrom"); // sign of its starting x
        QTest::addColumn<bool>("outgoingLives");
        QTest::newRow("push left") << true << "FaqView" << int(ViewStack::SlideLeft) << 1 << false;
        QTest::newRow("push right") << true << "FaqView" << int(ViewStack::SlideRight) << -1 << false;
        QTest::newRow("push over kept alive") << true << "CategoriesView" << int(ViewStack::SlideLeft) << 1 << true;
        QTest::newRow("pop right") << false << "FaqView" << int(ViewStack::SlideRight) << -1 << false;
    }
    void transitionsSlideBothScreens()
    {
        QFETCH(bool, push);
        QFETCH(QString, outgoingKind);
        QFETCH(int, transition);
        QFETCH(int, incomingFrom);
        QFETCH(bool, outgoingLives);
        for (const QSize size : {QSize(320, 480), QSize(1280, 800)}) {
            UiHarness ui(size);
            ui.push<View>(outgoingKind);
            ui.render();
            QPointer<QQuickItem> outgoing = ui.find(outgoingKind);
            // The view object and its QML item are tracked apart, because each can be destroyed
            // without the other.
            QPointer<View> outgoingView = ui.stack()->activeView();
            QVERIFY(outgoing && outgoingView);
            const auto t = ViewStack::Transition(transition);
            if (push)
                ui.stack()->pushView(QStringLiteral("EmailSupportView"), {}, t);
            else
                ui.stack()->popView(t);
            const QString incomingKind = push ? QStringLiteral("EmailSupportView") : QStringLiteral("NewHomeView");
            QVERIFY(ui.stack()->transitionRunning());
            // The wait has to end in mid-slide: once the slide is over the incoming x is 0 and the
            // sign checks below fail.
            QTest::qWait(80);
            QQuickItem *incoming = ui.find(incomingKind);
            QVERIFY(incoming);
            QCOMPARE(ui.find(outgoingKind), outgoing.data()); // still drawn, the same item
            QVERIFY(outgoingView);
            const qreal inX = incoming->mapToScene(QPointF(0, 0)).x();
            const qreal outX = outgoing->mapToScene(QPointF(0, 0)).x();
            // Multiplying by the expected sign serves both directions. For a left slide an
            // incoming x of 200 gives 200 > 0 and an outgoing x of -120 gives -120 < 0; for a
            // right slide both signs flip and the products stay the same.
            QVERIFY2(inX * incomingFrom > 0, qPrintable(QString::number(inX)));
            QVERIFY2(outX * incomingFrom < 0, qPrintable(QString::number(outX)));
            // Spaces become hyphens for the picture's name, as in push-left-320x480.
            const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
            ui.shot(QStringLiteral("slides"), QStringLiteral("%1-%2x%3").arg(tag).arg(size.width()).arg(size.height()), 0);

            QTRY_VERIFY(!ui.stack()->transitionRunning());
            ui.render(50);
            QCOMPARE(incoming->mapToScene(QPointF(0, 0)).x(), 0.0);
            // This holds for the kept-alive row as well: its view lives on, but its item is no
            // longer drawn.
            QVERIFY(!ui.find(outgoingKind));
            // Polled, since the view may be destroyed a little after the slide is reported as
            // finished.
            QTRY_COMPARE(bool(outgoingView), outgoingLives);
            QCOMPARE(ui.stack()->rowCount(), ui.stack()->depth());

            // Without a transition nothing slides.
            ui.stack()->pushView(QStringLiteral("FaqView"));
            // Asked before events are processed, so a slide that had started could not have ended
            // unnoticed.
            QVERIFY(!ui.stack()->transitionRunning());
            ui.render(20);
            QCOMPARE(ui.find(QStringLiteral("FaqView"))->mapToScene(QPointF(0, 0)).x(), 0.0);
            QCOMPARE(ui.find(incomingKind), nullptr);
            ui.closeAllPopups();
            QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
        }
    }

    // A change during a slide ends it at once; the screen that was sliding
    // out is gone and the new one is on top.
    void aChangeDuringASlideEndsIt()
    {
        UiHarness ui;
        ui.push<View>(QStringLiteral("FaqView"));
        ui.render();
        ui.stack()->pushView(QStringLiteral("EmailSupportView"), {}, ViewStack::SlideLeft);
        // No events run between the push and this pop, so the first slide is certain to be still
        // under way.
        ui.stack()->popView(ViewStack::SlideRight);
        QVERIFY(ui.stack()->transitionRunning());
        // The popped screen has left the depth already but keeps its row until it has slid out,
        // hence one row more than the depth.
        QCOMPARE(ui.stack()->rowCount(), ui.stack()->depth() + 1);
        QTRY_VERIFY(!ui.stack()->transitionRunning());
        ui.render(50);
        QCOMPARE(ui.stack()->rowCount(), ui.stack()->depth());
        QVERIFY(ui.find(QStringLiteral("FaqView")));
        QVERIFY(!ui.find(QStringLiteral("EmailSupportView")));
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    // Centred, on top, 100 x 100, red; it does not block the buttons beneath.
    void busySpinnerLetsInputThrough()
    {
        UiHarness ui(QSize(360, 640));
        // Using the window's own engine lets the component import the same MyKuvero module as the
        // app.
        QQmlComponent component(qmlEngine(ui.window()));
        // A plain QtObject plays the view, with just the two properties given here. The high z
        // lifts the frame above the app's own screens, and the button, 160 wide and centred,
        // reaches out past the 100 wide spinner on all sides.
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import MyKuvero
            ViewFrame {
                id: frame
                property int presses: 0
                view: QtObject { property bool busyVisible: true; property string section: "" }
                anchors.fill: parent
                z: 500000
                Button { objectName: "beneath"; anchors.centerIn: parent; width: 160; height: 160
                         onClicked: frame.presses++ }
            })", QUrl(QStringLiteral("qrc:/spinner-test.qml")));
        auto *frame = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(frame, qPrintable(component.errorString()));
        // This sets the visual parent and not the owner, so the frame is deleted by hand at the
        // end.
        frame->setParentItem(ui.window()->contentItem());
        ui.render();
        QQuickItem *spinner = ui.find(QStringLiteral("busySpinner"));
        QVERIFY(spinner);
        QCOMPARE(spinner->size(), QSizeF(100, 100));
        // The spinner's middle, (50, 50), must fall on the middle of the 360 x 640 window, (180,
        // 320).
        QCOMPARE(spinner->mapToScene(QPointF(50, 50)), QPointF(180, 320));
        QCOMPARE(spinner->property("color").value<QColor>().red() > 200, true);
        // The button's centre lies right under the spinner's centre, so the press is counted only
        // if the spinner lets it pass.
        click(ui, ui.find(QStringLiteral("beneath")));
        QCOMPARE(frame->property("presses").toInt(), 1);
        delete frame;
    }
};

QTEST_MAIN(PresenterTest)
#include "tst_presenter.moc"
