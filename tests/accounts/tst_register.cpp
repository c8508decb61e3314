/*
 * Fills in the registration form, presses sign-up and checks the order of the input checks, the
 * exact save_user request and what the view does with each kind of reply. The default Form passes
 * every check, so a test changes only the fields it is about. fill() carries a Form into the view,
 * with the date going through the call-out as it does for a user. Input errors and refusals appear
 * in the view's label, while success and lost requests open a pop-up.
 */
#include <QtTest>

#include "AppHarness.h"
#include "components/BirthdayCallout.h"
#include "components/TextInputHint.h"
#include "views/accounts/RegisterNewUserView.h"

namespace {
// Rows below also build this with braces, by position, so the order of the fields matters and it
// must stay an aggregate.
struct Form
{
    QString login = QStringLiteral("siti");
    QString password = QStringLiteral("Rahsia1");
    QString confirmation = QStringLiteral("Rahsia1");
    QString email = QStringLiteral("siti@example.com");
    QString job = QStringLiteral("Guru");
    QString residence = QStringLiteral("Kuala Lumpur");
    // An invalid date means that none was chosen; fill() then leaves the call-out alone.
    QDate birthday = QDate(1987, 3, 5);
};

const QString kHint = QStringLiteral("<hint>"); // leave the field showing its hint

// The login page goes underneath because a finished registration returns to it, which the replies
// test checks.
RegisterNewUserView *openForm(AppHarness &h)
{
    h.push<View>(QStringLiteral("LoginPageView"));
    auto *view = h.push<RegisterNewUserView>(QStringLiteral("RegisterNewUserView"));
    AppHarness::settle();
    return view;
}

void fill(TextInputHint *field, const QString &text)
{
    if (text == kHint)
        return;
    field->focusIn();
    field->setText(text);
}

void fill(RegisterNewUserView *view, const Form &form)
{
    fill(view->userNameTextInput(), form.login);
    fill(view->passwordTextInput(), form.password);
    fill(view->verifyPasswordTextInput(), form.confirmation);
    fill(view->emailTextInput(), form.email);
    fill(view->employementTextInput(), form.job);
    fill(view->residenceTextInput(), form.residence);
    if (form.birthday.isValid()) {
        // The call-out is opened before a date is chosen, the same order as in dateOfBirthAndWire.
        view->calloutTI_focusInHandler();
        view->chooseDate(form.birthday.year(), form.birthday.month(), form.birthday.day());
    }
}

// What the default Form must send. The date is split into year, month and day, so 5 March 1987
// goes out as 1987, 3 and 5.
const QByteArray kSaveUser = "save_user?login=siti&password=Rahsia1&password_confirmation=Rahsia1"
                             "&email=siti%40example.com&job=Guru&location=Kuala%20Lumpur"
                             "&user_birthday_1i=1987&user_birthday_2i=3&user_birthday_3i=5";
const QString kRegistered = QStringLiteral("You have been registered successfully!");
} // namespace

// Lets a Form travel in a QVariant, which the data table needs. The macro has to stand outside any
// namespace and before the first use as a column.
Q_DECLARE_METATYPE(Form)

class RegisterTest : public QObject
{
    Q_OBJECT

private slots:
    void checksRunInOrder_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("message");

        // Breaks every rule at once, so the message shows which check comes first. With only the
        // login put right, further down, the password message proves that the login passed.
        Form untouched{kHint, kHint, kHint, kHint, kHint, kHint, QDate()};
        QTest::newRow("nothing filled in") << untouched << "username can't be empty!";
        QTest::newRow("all empty") << Form{"", "", "", "", "", "", QDate()} << "username can't be empty!";
        Form f;
        f.login = "Desired Login";
        QTest::newRow("login typed as its hint") << f << "username can't be empty!";
        f = Form();
        f.login = "ab";
        QTest::newRow("login of two") << f << "Please use atleast 3 characters";
        f = untouched;
        f.login = "abc";
        QTest::newRow("login of three passes") << f << "password can't be empty!";
        // Counted as a reader counts them, not in UTF-16 units.
        f = Form();
        // The emoji takes two UTF-16 units, so QString::size() would give 3 and let this login
        // through. The literal is split because the "a" would otherwise be read as part of the hex
        // escape.
        f.login = QString::fromUtf8("\xF0\x9F\x98\x80" "a");
        QTest::newRow("emoji and a letter are two") << f << "Please use atleast 3 characters";
        f = untouched;
        // Four UTF-16 units but three characters as read, which is just enough for a login.
        f.login = QString::fromUtf8("e\xCC\x81" "ab"); // é as e + accent
        QTest::newRow("a letter with its accent is one") << f << "password can't be empty!";
        f = Form();
        // Six UTF-16 units but only three characters, one short of the four required. The
        // confirmation matches, so it cannot be the cause.
        f.password = f.confirmation = QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
        QTest::newRow("password of three emoji") << f << "Please choose atleast 4 characters for password!";
        f = Form();
        // Too short and unconfirmed at once: the length is reported first.
        f.password = "abc";
        f.confirmation = kHint;
        QTest::newRow("password of three, before the confirmation") << f
                                                                    << "Please choose atleast 4 characters for password!";
        f = Form();
        f.confirmation = kHint;
        QTest::newRow("no confirmation") << f << "Confirm password!";
        f = Form();
        f.confirmation = "rahsia1";
        QTest::newRow("confirmation differs in case") << f << "These password don't match. Try again!";
        f = Form();
        f.email = "";
        QTest::newRow("empty e-mail: length first") << f << "Please provide a valid email address!";
        f.email = "a@b.c";
        QTest::newRow("e-mail of five") << f << "Please provide a valid email address!";
        f.email = "E-mail";
        QTest::newRow("e-mail typed as its hint") << f << "email can't be empty!";
        f.email = kHint;
        QTest::newRow("e-mail untouched") << f << "email can't be empty!";
        f = Form();
        f.job = kHint;
        QTest::newRow("no occupation") << f << "Please provide your occupation!";
        f = Form();
        f.residence = "";
        QTest::newRow("no residence") << f << "Please provide place of residence!";
        f = Form();
        f.birthday = QDate();
        QTest::newRow("no date of birth") << f << "Please Select your date of birth!";
    }

    void checksRunInOrder()
    {
        QFETCH(Form, form);
        QFETCH(QString, message);
        AppHarness h;
        RegisterNewUserView *view = openForm(h);
        fill(view, form);
        // Read after filling, so it holds the text of the row or the hint, and shows whether the
        // failed sign-up touched the field.
        const QString loginBefore = view->userNameTextInput()->text();
        view->signUpButton_clickHandler();
        QCOMPARE(view->faultLabel(), message);
        QCOMPARE(view->userNameTextInput()->text(), loginBefore); // input errors change no field
        QTest::qWait(100);
        QCOMPARE(h.service.requestCount(), 0);
    }

    // The date comes from the call-out's spinner; its parts go out without
    // leading zeros, after the other eight keys in order.
    void dateOfBirthAndWire()
    {
        AppHarness h;
        h.service.setHolding(true);
        RegisterNewUserView *view = openForm(h);
        Form form;
        // Without a date, fill() does not open the call-out, so the test can see it closed and
        // empty before opening it itself.
        form.birthday = QDate();
        fill(view, form);
        QVERIFY(view->calloutTI()->text().isEmpty());
        QVERIFY(!view->callout()->isOpen());
        view->calloutTI_focusInHandler();
        QVERIFY(view->callout()->isOpen());
        view->chooseDate(1987, 3, 5);
        // The field shows day, month and year with leading zeros, while the parts kept for the
        // request have none.
        QCOMPARE(view->calloutTI()->text(), QStringLiteral("05/03/1987"));
        QCOMPARE((QStringList{view->birthday1i(), view->birthday2i(), view->birthday3i()}),
                 (QStringList{"1987", "3", "5"}));
        view->callout()->closeCallout();

        view->signUpButton_clickHandler();
        QCOMPARE(view->faultLabel(), QString());
        QVERIFY(h.service.waitForRequests(1));
        QCOMPARE(h.service.targets(), QList<QByteArray>{kSaveUser});
    }

    // The spinner's first date counts as chosen when the user settles on it.
    void spinnerStartDateCanBeChosen()
    {
        AppHarness h;
        RegisterNewUserView *view = openForm(h);
        // Choosing the date the spinner already stands on changes nothing in the spinner, so a
        // view that reacted only to changes would leave the field empty.
        const QDate start = view->callout()->ds();
        view->calloutTI_focusInHandler();
        view->chooseDate(start.year(), start.month(), start.day());
        QVERIFY(!view->calloutTI()->text().isEmpty());
        QCOMPARE(view->birthday1i(), QString::number(start.year()));
    }

    // A document is the new account; a bare line of text is the service
    // refusing (a login already taken) and must not read as a success.
    void replies_data()
    {
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::addColumn<QStringList>("popups");
        QTest::addColumn<QString>("faultLabel");

        QTest::newRow("account") << FakeService::xml("<user><id>43</id><login>siti</login></user>")
                                 << QStringList{kRegistered} << "";
        QTest::newRow("refused") << FakeService::text("Login has already been taken") << QStringList{}
                                 << "Login has already been taken";
        QTest::newRow("refused in words") << FakeService::refusal(400, "Login must have 3 to 40 characters")
                                          << QStringList{} << "Login must have 3 to 40 characters";
        QTest::newRow("fault") << FakeService::status(500)
                               << QStringList{"Error sending request please check your Internet Connection"} << "";
        // An empty reply is neither a success nor a refusal: no pop-up and no text in the label.
        QTest::newRow("empty") << FakeService::empty() << QStringList{} << "";
    }

    void replies()
    {
        QFETCH(FakeService::Answer, answer);
        QFETCH(QStringList, popups);
        QFETCH(QString, faultLabel);
        AppHarness h;
        h.service.always("save_user", answer);
        RegisterNewUserView *view = openForm(h);
        fill(view, Form());
        view->signUpButton_clickHandler();
        QVERIFY(h.service.waitForRequests(1));
        QVERIFY(h.waitFor([&] { return h.popupMessages() == popups && view->faultLabel() == faultLabel; }));
        // For the empty reply the condition above already holds before the reply is handled. The
        // pause and the repeated checks catch a message that comes late.
        QTest::qWait(50);
        QCOMPARE(h.popupMessages(), popups);
        QCOMPARE(view->faultLabel(), faultLabel);
        // The form stays filled in, ready to be sent again.
        QCOMPARE(view->userNameTextInput()->text(), QStringLiteral("siti"));
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginPageView", "RegisterNewUserView"}));
        QVERIFY(h.settings.values.isEmpty()); // registering signs nobody in

        if (popups == QStringList{kRegistered}) {
            // "close" makes OK take the registration view off the stack, which leaves the login
            // page on top. Only the account row gets this far.
            QCOMPARE(AlertPopUp::openPopUps().last()->navClose(), QStringLiteral("close"));
            h.pressOk();
            QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "LoginPageView"}));
        }
    }
};

QTEST_MAIN(RegisterTest)
#include "tst_register.moc"
