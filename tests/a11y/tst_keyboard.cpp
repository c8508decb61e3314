/*
 * Drives the whole user interface through a UiHarness with scripted service replies, sending key
 * events to its window and reading back focus, screen stack and requests. Each test gets a fresh
 * harness from init() and loses it in cleanup(). The journeys are built from small helpers:
 * tabTo() moves the focus, key() and type() act on it, and arrived() waits for a screen before the
 * next key is sent. The steps depend on each other, since every key goes to whatever item the step
 * before left focused.
 */
#include <QAccessible>
#include <QtTest>

#include "../recipe/DetailFixture.h"
#include "A11yAudit.h"
#include "UiHarness.h"
#include "components/BirthdayCallout.h"
#include "components/TextInputHint.h"
#include "views/accounts/RegisterNewUserView.h"

// Journeys by keyboard alone (key events on the window, nothing else):
// search, open a recipe, read it to its last step, e-mail it, go back by
// Escape; register with the date from the wheels. The focus goes where a
// reader needs it at every step.
class KeyboardTest : public QObject
{
    Q_OBJECT

    UiHarness *ui = nullptr;

    // Null while no item holds the active focus, so callers check it before use.
    QQuickItem *focused() const { return ui->window()->activeFocusItem(); }

    // The objectName of the focused item, or of its nearest named ancestor.
    QString focusName() const
    {
        // The focus often sits on an unnamed inner item of a control, so the walk goes up through
        // the parents until one has a name. With no focus or no named ancestor the result is a
        // null string, which matches no control name.
        for (QQuickItem *item = focused(); item; item = item->parentItem())
            if (!item->objectName().isEmpty())
                return item->objectName();
        return QString();
    }

    QString focusReads() const
    {
        // The accessible name of the focused item, which is what a screen reader would announce.
        // It is empty without focus or without an accessible interface, so a comparison simply
        // fails instead of crashing.
        QAccessibleInterface *iface = focused() ? QAccessible::queryAccessibleInterface(focused()) : nullptr;
        return iface ? iface->text(QAccessible::Name) : QString();
    }

    void key(int k, Qt::KeyboardModifiers mods = {})
    {
        // Sends a press and a release straight to the window, so the key takes the same route
        // through focus and shortcuts as a real one.
        QTest::keyClick(ui->window(), Qt::Key(k), mods);
    }

    void type(const QString &text)
    {
        // Each character goes through Latin-1, so only text within that set can be typed this way.
        for (QChar c : text)
            QTest::keyClick(ui->window(), c.toLatin1());
    }

    // Tab (or Shift+Tab) until `done` holds; at most `limit` presses.
    template<typename F>
    bool tabUntil(F done, bool forward = true, int limit = 80)
    {
        // The condition is tested before the first press, so a focus already in the right place
        // costs no key. Without the limit a control missing from the Tab chain would keep the loop
        // going round forever.
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            key(forward ? Qt::Key_Tab : Qt::Key_Backtab);
        }
        // Looks once more, because the last press of the loop has not been checked yet.
        return done();
    }
    bool tabTo(const QString &name, bool forward = true)
    {
        // Stops at the first item that carries the name in the chosen direction. List rows share
        // one name, so this lands on whichever row takes the focus, not on a particular one.
        return tabUntil([&] { return focusName() == name; }, forward);
    }

    // The new top screen is in place and its title holds the focus.
    bool arrived(const QString &kind, const QString &title)
    {
        // All the conditions must hold in the same poll. A screen is on the stack before its
        // transition ends, and a key sent too early could reach the wrong screen; the focus on the
        // title shows that the new screen has taken over.
        const bool ok = ui->waitFor([&] {
            return ui->kinds().last() == kind && !ui->stack()->transitionRunning()
                && focused() && focused()->property("text").toString() == title;
        });
        // The caller's QVERIFY only reports false, so the real stack and focus are printed here to
        // tell a wrong screen from a wrong focus.
        if (!ok)
            qWarning() << "on" << ui->kinds() << "focus on" << focusName() << focused() << focusReads();
        return ok;
    }

private slots:
    void init()
    {
        // Switched on before the harness is built, so the items are created with accessibility
        // already active.
        QAccessible::setActive(true);
        ui = new UiHarness(QSize(360, 640));
        // The replies are registered before startUp(), so that the first requests already find
        // their answers.
        ui->service.replyXml("fetch_recipes", Xml::recipes(6, 1, 3));
        ui->service.replyXml("fetch_glossaries", Xml::glossaries(5, 1, 2));
        ui->service.replyXml("search_recipe", Xml::recipes(4, 30, 2));
        // Fourteen steps make the recipe taller than the 640 pixel window, which the scrolling
        // checks rely on.
        QStringList steps;
        for (int i = 1; i <= 14; ++i)
            steps << QStringLiteral("Langkah %1: kacau perlahan-lahan sehingga pekat dan harum.").arg(i);
        ui->service.replyXml("fetch_details", Detail::detailXml(31, {QStringLiteral("2 cawan beras")}, steps));
        // A request without a scripted reply gets a 404, so a journey cannot quietly succeed on
        // data nobody set up.
        ui->service.fallback(FakeService::status(404));
        ui->startUp();
        ui->window()->requestActivate();
        // Items get active focus only in an active window; without this wait the focus checks
        // below could fail at random.
        QVERIFY(QTest::qWaitForWindowActive(ui->window()));
        QVERIFY(ui->waitFor([&] { return focusName() == u"homeTitle"; }));
    }
    void cleanup()
    {
        // QtTest calls this after every test function and data row, so no screen, request or
        // opened address carries over into the next.
        delete ui;
        ui = nullptr;
    }

    void searchOpenReadAndEmail()
    {
        // The search goes through the field and Return, as a user would do it, and not through the
        // search button.
        QVERIFY(tabTo(QStringLiteral("searchTI")));
        type(QStringLiteral("Nasi"));
        key(Qt::Key_Return);
        QVERIFY(arrived(QStringLiteral("SearchResultView"), QStringLiteral("Hasil Carian")));
        QVERIFY(ui->shot(QStringLiteral("a11y"), QStringLiteral("results-title-focus")).size());

        // The list is one stop; the arrow keys move along its rows.
        QVERIFY(tabTo(QStringLiteral("rowKey")));
        // The first row is Recipe 30, index 0. One press of Down gives Recipe 31, index 1, which
        // is the index checked after the row is opened and the recipe number used in the scripted
        // details.
        QCOMPARE(focusReads(), QStringLiteral("Recipe 30"));
        key(Qt::Key_Down);
        QVERIFY(ui->waitFor([&] { return focusReads() == u"Recipe 31"; }));
        ui->shot(QStringLiteral("a11y"), QStringLiteral("results-row-focus"));
        key(Qt::Key_Return);
        QVERIFY(arrived(QStringLiteral("SearchedRecipeDetailView"), QStringLiteral("Kuvero")));
        QCOMPARE(ui->locator()->searchRecipeArrayIndex(), 1);
        // The details arrive after the screen does, so the step list is awaited before anything is
        // measured.
        QVERIFY(ui->waitFor([&] { return ui->find(QStringLiteral("vgInst")) != nullptr; }));

        // The page scrolls by keyboard, and Tab reaches its last step in sight.
        QQuickItem *scroller = ui->find(QStringLiteral("detailScroller"));
        QVERIFY(scroller);
        QCOMPARE(scroller->property("contentY").toReal(), 0.0);
        // The layout grows as the steps are created. Waiting for 200 pixels of overflow ensures
        // that Page Down has somewhere to go.
        const bool tall = ui->waitFor([&] { return scroller->property("contentHeight").toReal() > scroller->height() + 200; });
        QVERIFY2(tall, qPrintable(QStringLiteral("%1 %2 %3").arg(scroller->property("contentHeight").toReal()).arg(scroller->height()).arg(QString::fromLatin1(ui->service.targets().join(' ')))));
        key(Qt::Key_PageDown);
        QVERIFY(scroller->property("contentY").toReal() > 0);
        key(Qt::Key_Home);
        QCOMPARE(scroller->property("contentY").toReal(), 0.0);
        const QString last = QStringLiteral("Langkah 14: kacau perlahan-lahan sehingga pekat dan harum.");
        // Steps are found by their spoken text, as the focus name does not tell one from another.
        QVERIFY(tabUntil([&] { return focusReads() == last; }));
        const bool inSight = ui->waitFor([&] {
            // The step's rectangle is mapped into the scroller's own coordinates, where 0 is the
            // upper edge of the visible part. In a scroller 500 high, a step from 460 to 520 fails
            // because its bottom is cut off. The check is polled because scrolling may take a few
            // frames.
            const QRectF shown = focused()->mapRectToItem(scroller, QRectF(0, 0, focused()->width(), focused()->height()));
            return shown.top() >= 0 && shown.bottom() <= scroller->height();
        });
        QVERIFY2(inSight, "the focused step is out of sight");
        ui->shot(QStringLiteral("a11y"), QStringLiteral("recipe-last-step-focus"));

        // Backwards, since the button comes before the steps in the Tab order.
        QVERIFY(tabTo(QStringLiteral("emailRecipeButton"), false));
        key(Qt::Key_Return);
        QVERIFY(arrived(QStringLiteral("EmailRecipeView"), QStringLiteral("E-mel Kuvero")));
        QVERIFY(tabTo(QStringLiteral("recipientTi")));
        type(QStringLiteral("kawan@contoh.my"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("subjectTi"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("messageTa"));
        // Kept to compare with the text after Tab: a multi-line editor would normally insert a tab
        // character instead of passing the focus on.
        const QString message = ui->find(QStringLiteral("messageTa"))->property("text").toString();
        key(Qt::Key_Tab); // leaves the message, types nothing
        QCOMPARE(focusName(), QStringLiteral("sendEmailButton"));
        QCOMPARE(ui->find(QStringLiteral("messageTa"))->property("text").toString(), message);
        // Shift+Tab must leave and enter the message the same way, so the trip is made in both
        // directions.
        key(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("messageTa"));
        key(Qt::Key_Tab);
        ui->shot(QStringLiteral("a11y"), QStringLiteral("email-send-focus"));
        key(Qt::Key_Return);
        QVERIFY(ui->waitFor([&] { return ui->urlOpener.opened.size() == 1; }));
        // The encoded form is checked because that is where stray characters show: a tab typed
        // into the message would appear as %09.
        const QByteArray sent = ui->urlOpener.opened.last().toEncoded();
        QVERIFY2(sent.startsWith("mailto:kawan@contoh.my?subject="), sent.constData());
        QVERIFY2(!sent.contains("%09"), sent.constData());

        // Escape is each screen's back button; the home screen has none.
        key(Qt::Key_Escape);
        QVERIFY(arrived(QStringLiteral("SearchedRecipeDetailView"), QStringLiteral("Kuvero")));
        // The Android back key has to do the same as Escape, so one step of the way back uses it.
        key(Qt::Key_Back);
        QVERIFY(arrived(QStringLiteral("SearchResultView"), QStringLiteral("Hasil Carian")));
        key(Qt::Key_Escape);
        QVERIFY(arrived(QStringLiteral("NewHomeView"), QStringLiteral("MyKuvero")));
        key(Qt::Key_Escape);
        // There is no change to wait for, so some time is allowed to pass in which a wrong pop
        // would show. The whole stack is compared, not just its top.
        ui->render(50);
        QCOMPARE(ui->kinds(), QStringList{QStringLiteral("NewHomeView")});
    }

    // The focus ring on a phone and on a tablet, for review.
    void focusRingShots_data()
    {
        QTest::addColumn<QSize>("size");
        // The row name doubles as the suffix of the pictures, as in home-button-320x480, so the
        // two sizes do not overwrite each other.
        QTest::newRow("320x480") << QSize(320, 480);
        QTest::newRow("1280x800") << QSize(1280, 800);
    }
    void focusRingShots()
    {
        QFETCH(QSize, size);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // init() always builds a 360x640 window; the row's size is applied to the running screen,
        // before any focus is moved.
        ui->resize(size);
        QVERIFY(tabTo(QStringLiteral("allKuveroButton")));
        ui->shot(QStringLiteral("a11y"), QStringLiteral("home-button-") + tag);
        key(Qt::Key_Return);
        QVERIFY(arrived(QStringLiteral("ListOfRecipesView"), QStringLiteral("Semua Kuvero")));
        QVERIFY(tabTo(QStringLiteral("rowKey")));
        ui->shot(QStringLiteral("a11y"), QStringLiteral("catalogue-row-") + tag);
        QVERIFY(tabTo(QStringLiteral("cellKey")));
        // The page cells form one Tab stop like the rows, and the arrow keys move between them:
        // Right goes from the first cell to page 2.
        key(Qt::Key_Right);
        QVERIFY(ui->waitFor([&] { return focusReads() == u"Halaman 2"; }));
        ui->shot(QStringLiteral("a11y"), QStringLiteral("catalogue-page-cell-") + tag);
        QVERIFY(tabTo(QStringLiteral("categoriesButton")));
        ui->shot(QStringLiteral("a11y"), QStringLiteral("catalogue-bottom-bar-") + tag);
    }

    void registerWithTheWheels()
    {
        // Scripted before the form is sent; otherwise the 404 fallback would answer the
        // registration.
        ui->service.replyXml("save_user", "<user><id>43</id><login>siti</login></user>");
        QVERIFY(tabTo(QStringLiteral("btLogin")));
        key(Qt::Key_Return);
        QVERIFY(arrived(QStringLiteral("LoginPageView"), QStringLiteral("Masuk")));
        QVERIFY(tabTo(QStringLiteral("registerButton")));
        key(Qt::Key_Space);
        QVERIFY(arrived(QStringLiteral("RegisterNewUserView"), QStringLiteral("Daftar")));

        // An error is spoken as it appears: it takes the focus.
        QVERIFY(tabTo(QStringLiteral("signUpButton")));
        key(Qt::Key_Return);
        QVERIFY(ui->waitFor([&] { return focusReads() == u"username can't be empty!"; }));
        QCOMPARE(QAccessible::queryAccessibleInterface(focused())->role(), QAccessible::AlertMessage);

        QVERIFY(tabTo(QStringLiteral("userNameTextInput")));
        type(QStringLiteral("siti"));
        key(Qt::Key_Tab);
        for (const char *name : {"passwordTextInput", "verifyPasswordTextInput"}) {
            // No tabTo() here: a single Tab must lead from each field to the next, so the order of
            // the fields is tested too.
            QCOMPARE(focusName(), QLatin1String(name));
            type(QStringLiteral("Rahsia1"));
            // A password field to the reader, named, never reading out what is typed.
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(focused());
            QVERIFY(iface->state().passwordEdit);
            QVERIFY(!iface->text(QAccessible::Description).isEmpty());
            QVERIFY(!iface->text(QAccessible::Name).contains(QStringLiteral("Rahsia1")));
            QVERIFY(!iface->text(QAccessible::Description).contains(QStringLiteral("Rahsia1")));
            key(Qt::Key_Tab);
        }
        // E-mail, job and town are typed without looking at the focus. A wrong field order would
        // show up in the request compared at the end. The last Tab moves on to the date field.
        for (const QString &text : {QStringLiteral("siti@example.com"), QStringLiteral("Guru"), QStringLiteral("Kuala Lumpur")}) {
            type(text);
            key(Qt::Key_Tab);
        }

        // The date field opens the wheels; the arrow keys turn them.
        auto *form = ui->top<RegisterNewUserView>();
        const bool opened = ui->waitFor([&] { return form->callout()->isOpen() && focusName() == u"dsDaySpin"; });
        QVERIFY2(opened, qPrintable(QStringLiteral("open %1, focus on %2").arg(form->callout()->isOpen()).arg(focusName())));
        // Escape closes the wheels and gives the focus back without reopening them.
        key(Qt::Key_Escape);
        QVERIFY(ui->waitFor([&] { return !form->callout()->isOpen() && focusName() == u"calloutTI"; }));
        // Gives a late reopening time to happen before the call-out is checked again.
        ui->render(50);
        QVERIFY(!form->callout()->isOpen());
        QCOMPARE(ui->kinds().last(), QStringLiteral("RegisterNewUserView"));
        // The call-out opens when the field gains the focus, so the focus has to leave and come
        // back to open it once more.
        key(Qt::Key_Backtab);
        key(Qt::Key_Tab);
        QVERIFY(ui->waitFor([&] { return form->callout()->isOpen() && focusName() == u"dsDaySpin"; }));
        // The wheels start at 1 January 1990. Four presses of Up turn day 1 into 5, two turn month
        // 1 into 3, and three presses of Down turn 1990 into 1987, which the field shows as
        // 05/03/1987.
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Up);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("dsMonthSpin"));
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("dsYearSpin"));
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Down);
        ui->shot(QStringLiteral("a11y"), QStringLiteral("register-wheel-focus"));
        key(Qt::Key_Return);
        QVERIFY(ui->waitFor([&] { return !form->callout()->isOpen() && focusName() == u"calloutTI"; }));
        ui->render(50);
        QVERIFY(!form->callout()->isOpen()); // the focus coming back does not open it again
        QCOMPARE(form->calloutTI()->text(), QStringLiteral("05/03/1987"));

        QVERIFY(tabTo(QStringLiteral("signUpButton")));
        key(Qt::Key_Return);
        QVERIFY(ui->waitFor([&] { return ui->service.targets("save_user").size() == 1; }));
        // The date travels in three parts, year, month and day in that order and without leading
        // zeros: 1987, 3 and 5. The @ and the space are percent-encoded as %40 and %20.
        QCOMPARE(ui->service.targets("save_user").value(0),
                 QByteArray("save_user?login=siti&password=Rahsia1&password_confirmation=Rahsia1"
                            "&email=siti%40example.com&job=Guru&location=Kuala%20Lumpur"
                            "&user_birthday_1i=1987&user_birthday_2i=3&user_birthday_3i=5"));

        // The pop-up holds the focus on its button, which carries the message.
        QVERIFY(ui->waitFor([&] { return focusName() == u"button1"; }));
        QCOMPARE(QAccessible::queryAccessibleInterface(focused())->text(QAccessible::Description),
                 QStringLiteral("You have been registered successfully!"));
        ui->shot(QStringLiteral("a11y"), QStringLiteral("register-popup-focus"));
        // Return dismisses the pop-up, and only then does the journey end on the login screen with
        // its title focused.
        key(Qt::Key_Return);
        const bool back = arrived(QStringLiteral("LoginPageView"), QStringLiteral("Masuk"));
        QVERIFY2(back, qPrintable(ui->kinds().join(u' ') + QStringLiteral(" focus on ") + focusName() + u' '
                                  + (focused() ? QString::fromLatin1(focused()->metaObject()->className()) : QString())));
        QVERIFY(ui->popupMessages().isEmpty());
    }
};

// The class is declared in this .cpp, so its generated moc code has to be included after it.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
