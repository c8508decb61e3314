/*
 * Opens the account screens in a real QML window, works them through the handlers of their views,
 * and reads the outcome back from items looked up by name. Three of the tests run once for each
 * window size in a shared table and save a picture under the size's suffix. Each test builds its
 * own harness, so stack, service and settings start afresh; only the restart test carries anything
 * over, a copy of the saved settings. Replies are registered before a screen that needs them is
 * pushed, and waits on a condition stand wherever the result arrives through the event loop.
 */
#include <QtTest>
#include <QImage>
#include <QQuickItem>

#include "UiHarness.h"
#include "components/BirthdayCallout.h"
#include "components/TextInputHint.h"
#include "views/accounts/LoginPageView.h"
#include "views/accounts/LoginUserView.h"
#include "views/accounts/RegisterNewUserView.h"
#include "vo/UserVO.h"

namespace {
const QSize kPhone(360, 640);
const QSize kTablet(800, 1280);

// A plain picture for each recipe row, so the rows load what they ask for.
void servePictures(FakeService &service, int firstId, int count)
{
    // The range is half open: firstId 20 with count 4 serves ids 20 to 23, the same ids that
    // Xml::recipes(4, 20) puts in the reply.
    for (int id = firstId; id < firstId + count; ++id) {
        QImage image(96, 96, QImage::Format_RGB32);
        // The remainder keeps the hue within the 0 to 359 that fromHsv accepts, and the step of 47
        // sets neighbouring rows apart: id 20 gives 940 % 360 = 220, id 21 gives 267.
        image.fill(QColor::fromHsv((id * 47) % 360, 120, 220));
        // arg() replaces both %1 markers at once, so id 20 is served as
        // picture/image/20/thumb/p20.jpg.
        service.always(QStringLiteral("picture/image/%1/thumb/p%1.jpg").arg(id).toUtf8(), FakeService::png(image));
    }
}

// A failed QVERIFY2 returns from this helper only, not from the test that called it. The failure
// is still recorded, and the tests call it as their last step, so nothing runs on after it.
void requireNoWarnings(const UiHarness &ui)
{
    QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
}
} // namespace

class AccountScreensTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test takes the rows for a test from the slot with the same name plus _data, and does not
    // run such slots as tests themselves. The one-line wrappers below hand this table to each
    // screen test. The column names must match the names given to QFETCH.
    void sizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("phone") << kPhone << "phone";
        QTest::newRow("tablet") << kTablet << "tablet";
    }

    // The typed password never shows; the hint does.
    void loginPage_data() { sizes_data(); }
    void loginPage()
    {
        QFETCH(QSize, size);
        QFETCH(QString, suffix);
        UiHarness ui(size);
        auto *page = ui.push<LoginPageView>(QStringLiteral("LoginPageView"));
        ui.render();
        QCOMPARE(ui.textOf("userNameTextInput"), QStringLiteral("Username"));
        // The password field masks at all times; its hint shows over it.
        QCOMPARE(ui.find("passwordTextInput")->property("text").toString(), QStringLiteral("Password"));
        QCOMPARE(ui.textOf("passwordHint"), QStringLiteral("Password"));
        QVERIFY(ui.find("loginPageBackButton"));
        QVERIFY(ui.find("facebookLoginButton"));

        page->userNameTextInput()->focusIn();
        page->userNameTextInput()->setText(QStringLiteral("siti"));
        // Submitted with a user name but no password yet, so the fault label must ask for the
        // password. Filling the password first would skip this case.
        page->appLogin_clickHandler();
        ui.shot(QStringLiteral("accounts"), QStringLiteral("login-fault-") + suffix);
        QCOMPARE(ui.textOf("faultLabel"), QStringLiteral("Please Enter Password"));

        page->passwordTextInput()->focusIn();
        page->passwordTextInput()->setText(QStringLiteral("rahsia"));
        ui.render();
        // displayText is what the field draws, while text holds what was typed. Six characters for
        // the six letters of "rahsia" show that the input arrived, and the next check shows that
        // they are not the letters themselves.
        const QString shown = ui.find("passwordTextInput")->property("displayText").toString();
        QCOMPARE(shown.size(), 6);
        QVERIFY(!shown.contains(QStringLiteral("rahsia")));
        ui.shot(QStringLiteral("accounts"), QStringLiteral("login-") + suffix);
        requireNoWarnings(ui);
    }

    void registration_data() { sizes_data(); }
    void registration()
    {
        QFETCH(QSize, size);
        QFETCH(QString, suffix);
        UiHarness ui(size);
        ui.push<View>(QStringLiteral("LoginPageView"));
        auto *form = ui.push<RegisterNewUserView>(QStringLiteral("RegisterNewUserView"));
        ui.render();
        QCOMPARE(ui.textOf("residenceTextInput"), QStringLiteral("Place of Residence"));
        ui.shot(QStringLiteral("accounts"), QStringLiteral("register-empty-") + suffix);

        form->userNameTextInput()->setText(QStringLiteral("siti"));
        form->passwordTextInput()->setText(QStringLiteral("Rahsia1"));
        // Differs from the first password in its last character only, so sign-up has to end in the
        // mismatch message checked below.
        form->verifyPasswordTextInput()->setText(QStringLiteral("Rahsia2"));
        form->emailTextInput()->setText(QStringLiteral("siti@example.com"));
        form->signUpButton_clickHandler();
        // The arguments run year, month, day, with months counted from 1; the field shows them day
        // first and padded, so 1987, 3, 5 reads 05/03/1987.
        form->chooseDate(1987, 3, 5);
        form->calloutTI_focusInHandler();
        ui.render(1500); // the wheels turn to the date
        QVERIFY(ui.find("ds"));
        QCOMPARE(ui.textOf("calloutTI"), QStringLiteral("05/03/1987"));
        QCOMPARE(ui.textOf("faultLabel"), QStringLiteral("These password don't match. Try again!"));
        ui.shot(QStringLiteral("accounts"), QStringLiteral("register-filled-") + suffix);
        form->callout()->closeCallout();
        ui.render();
        QVERIFY(!ui.find("ds"));
        requireNoWarnings(ui);
    }

    // No wheel offers a day after today; whatever is chosen, field and
    // wheels show the same date.
    void dateWheelsStopAtToday()
    {
        UiHarness ui(kPhone);
        ui.push<View>(QStringLiteral("LoginPageView"));
        auto *form = ui.push<RegisterNewUserView>(QStringLiteral("RegisterNewUserView"));
        // Read once, so that each index and count below is worked out from the same day.
        const QDate today = QDate::currentDate();
        form->calloutTI_focusInHandler();
        QVERIFY(ui.waitFor([&] { return ui.find(QStringLiteral("dsYear")) != nullptr; }));
        ui.render();
        QQuickItem *year = ui.find("dsYear");
        QQuickItem *month = ui.find("dsMonth");
        QQuickItem *day = ui.find("dsDay");
        QVERIFY(year && month && day);
        // A tap on a wheel chooses the date on show.
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(year));
        // No date has been chosen before this, so the tap takes over the wheels' opening position,
        // 1 January 1990.
        QTRY_COMPARE(ui.textOf("calloutTI"), QStringLiteral("01/01/1990"));
        // Last year's December 31st, then this year: the wheels shrink to today.
        // A wheel turned by hand: where it comes to rest is kept.
        auto turn = [&](QQuickItem *wheel, int index) {
            wheel->setProperty("currentIndex", index);
            wheel->setProperty("kept", index);
            // The result goes back to the QVERIFY around each call. A QVERIFY in here would not
            // compile, since its bare return does not fit a lambda that returns a value.
            return ui.waitFor([&] { return wheel->property("currentIndex").toInt() == index; });
        };
        // Wheel rows count from 0 and the first year is 1920, so 2023 is row 103. In the same way
        // December is row 11 and the 31st is row 30.
        QVERIFY(turn(year, today.year() - 1 - 1920));
        QVERIFY(turn(month, 11));
        QTRY_COMPARE(month->property("count").toInt(), 12);
        QVERIFY(turn(day, 30));
        year->setProperty("currentIndex", today.year() - 1920);
        // With 14 May 2024 as today, the year wheel has 2024 - 1920 + 1 = 105 rows. The month
        // wheel drops from 12 rows to 5 and comes to rest on row 4, and the day wheel drops from
        // 31 rows to 14 and rests on row 13.
        QTRY_COMPARE(year->property("count").toInt(), today.year() - 1920 + 1);
        QTRY_COMPARE(month->property("count").toInt(), today.month());
        QTRY_COMPARE(month->property("currentIndex").toInt(), today.month() - 1);
        QTRY_COMPARE(day->property("count").toInt(), today.day());
        QTRY_COMPARE(day->property("currentIndex").toInt(), today.day() - 1);

        // A future date handed in (an older layout, a quick turn) is today.
        form->chooseDate(today.year() + 1, 1, 1);
        QCOMPARE(ui.textOf("calloutTI"), today.toString(QStringLiteral("dd/MM/yyyy")));
        // The separate parts must follow the field. They are plain numbers without padding: the
        // 5th is "5" here but "05" in the field.
        QCOMPARE(form->birthday1i(), QString::number(today.year()));
        QCOMPARE(form->birthday3i(), QString::number(today.day()));
        requireNoWarnings(ui);
    }

    void userHome_data() { sizes_data(); }
    void userHome()
    {
        QFETCH(QSize, size);
        QFETCH(QString, suffix);
        UiHarness ui(size);
        // Replies and the current user have to be in place before the push, because the view
        // greets the user and asks for the recipes as it opens.
        ui.service.replyXml("user_recipes", Xml::recipes(4, 20));
        servePictures(ui.service, 20, 4);
        auto *user = new UserVO;
        user->setUserId(42);
        user->setUserLogin(QStringLiteral("siti"));
        ui.locator()->setCurrentUser(user);
        ui.push<LoginUserView>(QStringLiteral("LoginUserView"));
        QVERIFY(ui.waitFor([&] { return ui.locator()->kuveresArray()->count() == 4; }));
        // A full list does not mean that the row pictures have come; the longer render leaves them
        // time before the shot.
        ui.render(300);
        QCOMPARE(ui.textOf("userLoginLabel"), QStringLiteral("Selamat Datang siti"));
        QVERIFY(ui.find("logoutButton"));
        QVERIFY(ui.find("createRecipeButton"));
        ui.shot(QStringLiteral("accounts"), QStringLiteral("userhome-") + suffix);
        requireNoWarnings(ui);
    }

    // A later run with the saved login: home offers the user's page and the
    // state object holds the user again.
    void restartWithSavedLogin()
    {
        QMap<QString, QString> saved;
        {
            // The inner scope ends the first run completely before the second harness is built, so
            // the copied map is all that links the two.
            AppHarness first;
            first.service.replyXml("verify_user",
                                   "<user><id>42</id><login>siti</login><crypted-password>9f8e</crypted-password>"
                                   "<email>siti@example.com</email></user>");
            auto *page = first.push<LoginPageView>(QStringLiteral("LoginPageView"));
            page->userNameTextInput()->setText(QStringLiteral("siti"));
            page->passwordTextInput()->setText(QStringLiteral("rahsia"));
            page->appLogin_clickHandler();
            // The third view on the stack, above home and the login page, shows that the login
            // went through, so the settings can be copied.
            QVERIFY(first.waitFor([&] { return first.kinds().size() == 3; }));
            saved = first.settings.values;
        }
        UiHarness ui;
        // The store is still empty here, so home offers the login. This is the state that the
        // label after the return is compared with.
        QCOMPARE(ui.textOf("btLogin"), QStringLiteral("Masuk / Daftar"));
        ui.settings.values = saved;
        // The home screen reads the store each time it shows.
        ui.push<View>(QStringLiteral("FaqView"));
        ui.stack()->popToFirstView();
        ui.render();
        QCOMPARE(ui.textOf("btLogin"), QStringLiteral("Saya Kuvero"));
        const UserVO *user = ui.locator()->currentUser();
        QCOMPARE(user->userId(), 42);
        QCOMPARE(user->userLogin(), QStringLiteral("siti"));
        QCOMPARE(user->email(), QStringLiteral("siti@example.com"));
        // The login reply carried a crypted-password, but a restored user must come back without a
        // password.
        QVERIFY(user->password().isEmpty());
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included below it;
// without that, its meta-object would be missing at link time.
QTEST_MAIN(AccountScreensTest)
#include "tst_screens.moc"
