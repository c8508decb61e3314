/*
 * Checks the alert popups: size and place in density-independent units, what OK does to the
 * screens beneath, stacking, modality and the layout of the delete confirmation. Tests of the
 * logic alone use AppHarness, press OK through it and compare the kinds of the open screens; those
 * of layout and input use UiHarness with real clicks. Popups are created with plain `new` and
 * freed when they close, so a test must not use its pointer after that. The density scale is
 * shared by the whole process and has to be put back after a test changes it.
 */
#include <QQuickItem>
#include <QtTest>

#include "UiHarness.h"
#include "shell/Density.h"
#include "components/AlertWithButton.h"

namespace {
// A failed QVERIFY here returns only from this helper. A null item marks the test as failed and
// skips the click, but the calling test runs on.
void click(UiHarness &ui, QQuickItem *item)
{
    QVERIFY(item);
    QTest::mouseClick(ui.window(), Qt::LeftButton, Qt::NoModifier, UiHarness::centreOf(item));
    ui.render(50);
}

// Holds a density scale for one scope. The destructor also runs when a failed comparison leaves
// the test early, and it sets 1.0, not the scale found before, so guards cannot be nested.
struct ScaleGuard
{
    explicit ScaleGuard(qreal scale) { Density::instance()->setScale(scale); }
    ~ScaleGuard() { Density::instance()->setScale(1.0); }
};
} // namespace

class PopupTest : public QObject
{
    Q_OBJECT

private slots:
    // A device's density class is the nearest of the standard ones.
    void densityClass_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<int>("densityClass");
        QTest::newRow("low") << 100.0 << 120;
        QTest::newRow("medium") << 163.0 << 160;
        // 290 is 30 away from 320, and 441 in the next row is 39 from 480 but 121 from 320. A
        // value above its class works too: 700 gives 640.
        QTest::newRow("between high and extra high") << 290.0 << 320;
        QTest::newRow("phone") << 441.0 << 480;
        QTest::newRow("very dense") << 700.0 << 640;
    }
    void densityClass()
    {
        QFETCH(qreal, dpi);
        QFETCH(int, densityClass);
        QCOMPARE(Density::densityClass(dpi), densityClass);
    }

    // Sized and placed in 160-dpi units, then scaled.
    void centredAndCapped_data()
    {
        QTest::addColumn<QSize>("window"); // pixels
        QTest::addColumn<qreal>("scale");
        // The expected values match 70% of the width and 40% of the height, each capped at 200,
        // then centred. For 240x400 that is 168x160 at (36, 120); for 360x640 both 252 and 256 are
        // capped to 200.
        QTest::addColumn<QRectF>("units");
        QTest::newRow("320x480") << QSize(320, 480) << 1.0 << QRectF(60, 144, 200, 192);
        QTest::newRow("phone") << QSize(360, 640) << 1.0 << QRectF(80, 220, 200, 200);
        QTest::newRow("small") << QSize(240, 400) << 1.0 << QRectF(36, 120, 168, 160);
        QTest::newRow("tablet") << QSize(800, 1280) << 1.0 << QRectF(300, 540, 200, 200);
        // 640x960 pixels at scale 2 are 320x480 units, so the units equal the first row's while
        // the box is drawn at (120, 288) with 400x384 pixels.
        QTest::newRow("320x480 at 320 dpi") << QSize(640, 960) << 2.0 << QRectF(60, 144, 200, 192);
    }
    void centredAndCapped()
    {
        QFETCH(QSize, window);
        QFETCH(qreal, scale);
        QFETCH(QRectF, units);
        // Declared before the harness, so the scale is set when the window is built and reset only
        // after the window is gone.
        ScaleGuard guard(scale);
        UiHarness ui(window);
        auto *popup = new AlertPopUp;
        popup->show(QStringLiteral("Please Select a Recipe!"));
        ui.render();
        QCOMPARE(QRectF(popup->x(), popup->y(), popup->width(), popup->height()), units);
        QQuickItem *box = ui.find(QStringLiteral("background"));
        QVERIFY(box);
        // The popup reports units, but the scene is in pixels, so the drawn box has to match the
        // units multiplied by the scale.
        const QRectF drawn(box->mapToScene(QPointF(0, 0)), QSizeF(box->width(), box->height()));
        QCOMPARE(drawn, QRectF(units.topLeft() * scale, units.size() * scale));
        QCOMPARE(ui.textOf(QStringLiteral("alertMessageText")), QStringLiteral("Please Select a Recipe!"));
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    void staysCentredWhenTheWindowTurns()
    {
        UiHarness ui(QSize(320, 480));
        auto *popup = new AlertPopUp;
        popup->show(QStringLiteral("x"));
        ui.resize(QSize(480, 320));
        // The size is worked out anew, not just the place: 40% of the new height 320 is 128, which
        // leaves 96 above, and the capped width 200 leaves 140 at each side.
        QCOMPARE(QRectF(popup->x(), popup->y(), popup->width(), popup->height()), QRectF(140, 96, 200, 128));
    }

    // Modes are compared as exact texts; anything else only closes.
    void okActsOnTheMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("kinds");
        const QStringList unchanged{"NewHomeView", "FaqView"};
        QTest::newRow("none") << QString() << unchanged;
        // "close" removes the screen beneath along with the popup, so FaqView goes too.
        QTest::newRow("close") << "close" << QStringList{"NewHomeView"};
        QTest::newRow("pushForward") << "pushForward" << QStringList{"NewHomeView", "FaqView", "CreateRecipePage2"};
        QTest::newRow("Close") << "Close" << unchanged;
        QTest::newRow("close with a blank") << "close " << unchanged;
        QTest::newRow("pushforward") << "pushforward" << unchanged;
        QTest::newRow("other") << "back" << unchanged;
    }
    void okActsOnTheMode()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, kinds);
        AppHarness h;
        View *faq = h.push<View>(QStringLiteral("FaqView"));
        // QPointer turns null when the popup is deleted, which lets the test look at it after OK.
        QPointer<AlertPopUp> popup = new AlertPopUp;
        popup->show(QStringLiteral("message"), mode);
        QCOMPARE(popup->activeView(), faq);
        QCOMPARE(popup->navClose(), mode);
        QVERIFY(popup->isOpen());
        h.pressOk();
        QCOMPARE(h.kinds(), kinds);
        QVERIFY(!popup); // closed and freed
        QVERIFY(h.popupMessages().isEmpty());
        h.closeAllPopups();
    }

    void showWithoutArgumentsOnlyCloses()
    {
        AppHarness h;
        auto *popup = new AlertPopUp;
        popup->show();
        // One entry with an empty text: the popup is open without a message, unlike the empty list
        // once it has closed.
        QCOMPARE(h.popupMessages(), QStringList{QString()});
        QCOMPARE(popup->navClose(), QString());
        h.pressOk();
        QVERIFY(h.popupMessages().isEmpty());
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
    }

    void navigatorIsTakenOnlyOnce()
    {
        AppHarness h;
        ViewStack other(nullptr);
        // Two screens, so that one "close" shows as a depth going from 2 to 1, while the
        // application's stack keeps both of its own.
        other.pushView(QStringLiteral("FaqView"));
        other.pushView(QStringLiteral("FaqView"));
        h.push<View>(QStringLiteral("FaqView"));
        auto *popup = new AlertPopUp;
        popup->show(QStringLiteral("m"), QStringLiteral("close"));
        popup->setNavigator(&other);
        popup->setNavigator(h.stack()); // ignored: one is stored already
        QCOMPARE(popup->navigator(), &other);
        h.pressOk(); // OK offers the application's stack, which is ignored too
        QCOMPARE(other.depth(), 1);
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "FaqView"}));
        // Lets pending work finish while `other` still exists.
        h.settle();
    }

    // Several at once lie on top of each other; each button closes its own.
    void severalOpenEachClosedByItsOwnButton()
    {
        UiHarness ui(QSize(320, 480));
        for (const char *message : {"one", "two", "three"})
            (new AlertPopUp)->show(QString::fromLatin1(message));
        ui.render();
        QCOMPARE(ui.popupMessages(), (QStringList{"one", "two", "three"}));
        // `left` is what remains after each click. The newest popup lies on top, so "three" closes
        // first, then "two", then "one".
        for (const QStringList &left : {QStringList{"one", "two"}, QStringList{"one"}, QStringList{}}) {
            QCOMPARE(ui.textOf(QStringLiteral("alertMessageText")), ui.popupMessages().constLast());
            click(ui, ui.find(QStringLiteral("button1")));
            QCOMPARE(ui.popupMessages(), left);
        }
        QVERIFY(!ui.find(QStringLiteral("button1")));
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    // Modal: while it is open the screen beneath takes no input.
    void screenBeneathTakesNoInput()
    {
        UiHarness ui(QSize(360, 640));
        QQuickItem *categories = ui.find(QStringLiteral("categoriesButton"));
        QVERIFY(categories);
        (new AlertPopUp)->show(QStringLiteral("Anda belum membuat Kuvero apa-apa lagi!"));
        ui.render();
        // Aimed at the button's place beneath the popup; neither this click nor the Tab key may
        // open a screen or close the popup.
        click(ui, categories);
        QTest::keyClick(ui.window(), Qt::Key_Tab);
        QCOMPARE(ui.kinds(), QStringList{"NewHomeView"});
        QCOMPARE(ui.popupMessages().size(), 1);

        click(ui, ui.find(QStringLiteral("button1")));
        QVERIFY(ui.popupMessages().isEmpty());
        // The same click works once the popup is gone, which shows that it was blocked before and
        // had not simply missed.
        click(ui, ui.find(QStringLiteral("categoriesButton")));
        QCOMPARE(ui.kinds(), (QStringList{"NewHomeView", "CategoriesView"}));
    }

    void deleteConfirmationLayout()
    {
        UiHarness ui(QSize(360, 640));
        ui.push<View>(QStringLiteral("UserRecipeDetailView"));
        // Clears popups that may have come with the pushed screen, so the lookups by name below
        // find the confirmation's own items.
        ui.closeAllPopups();
        auto *confirm = new AlertWithButton;
        confirm->show();
        ui.render();
        QVERIFY(ui.find(QStringLiteral("alertMessageText")));
        QQuickItem *yes = ui.find(QStringLiteral("btYes"));
        QQuickItem *no = ui.find(QStringLiteral("btNo"));
        QVERIFY(yes && no);
        QQuickItem *box = ui.find(QStringLiteral("background"));
        // Both rectangles are mapped to the scene, since the buttons' own coordinates are relative
        // to their parents and could not be compared with the box.
        const QRectF inside(box->mapToScene(QPointF(0, 0)), QSizeF(box->width(), box->height()));
        for (QQuickItem *button : {yes, no}) {
            const QRectF r(button->mapToScene(QPointF(0, 0)), QSizeF(button->width(), button->height()));
            QVERIFY2(inside.contains(r), "the buttons fit in the confirmation");
        }
        ui.shot(QStringLiteral("shell"), QStringLiteral("delete-confirmation-phone"));
        click(ui, no);
        // The confirmation is listed among the open AlertPopUp objects, so an empty list means
        // that No has closed it.
        QVERIFY(AlertPopUp::openPopUps().isEmpty());
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PopupTest)
#include "tst_popups.moc"
