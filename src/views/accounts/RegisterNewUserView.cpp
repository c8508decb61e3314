/*
 * Collects a new account's details, checks them on the device and sends them as save_user.
 * signUpButton_clickHandler asks firstFailure for the first problem and sends only when there is
 * none. The birth date takes its own route: the callout's date reaches dateChosen, which fills
 * both the visible field and the three strings that are sent. Refusals go to the form's fault
 * label, while success and connection trouble use an alert.
 */
#include "views/accounts/RegisterNewUserView.h"

#include "components/AlertPopUp.h"
#include "components/BirthdayCallout.h"
#include "components/TextInputHint.h"
#include "components/TextLength.h"
#include "shell/Settle.h"
#include "service/ServiceRequest.h"

namespace {
// A required field is unfilled when it is empty or still reads its hint.
bool unfilled(const TextInputHint *field)
{
    // Shared by the required text fields; typing the hint word for word also counts as unfilled.
    return field->text().isEmpty() || field->text() == field->hint();
}
} // namespace

RegisterNewUserView::RegisterNewUserView(QObject *parent)
    : FormView(parent)
    , m_userNameTextInput(new TextInputHint(tr("Desired Login"), this))
    , m_passwordTextInput(new TextInputHint(tr("Choose a Password"), this))
    , m_verifyPasswordTextInput(new TextInputHint(tr("Confirm Password"), this))
    , m_emailTextInput(new TextInputHint(tr("E-mail"), this))
    , m_employementTextInput(new TextInputHint(tr("Employement"), this))
    , m_residenceTextInput(new TextInputHint(tr("Place of Residence"), this))
    , m_calloutTI(new TextInputHint(this))
    , m_callout(new BirthdayCallout(this))
    , registerUserService(new ServiceRequest(this))
{
    m_passwordTextInput->setPassword(true);
    m_verifyPasswordTextInput->setPassword(true);
    // Picking a date in the callout and setting one from chooseDate both arrive at dateChosen
    // through this signal.
    connect(m_callout, &BirthdayCallout::dsChanged, this, &RegisterNewUserView::dateChosen);
    connect(registerUserService, &ServiceRequest::result, this,
            &RegisterNewUserView::registerUserService_resultHandler);
    connect(registerUserService, &ServiceRequest::fault, this,
            &RegisterNewUserView::registerUserService_faultHandler);
}

// Returns the message for the first broken rule, or an empty string when the form can be sent. The
// order decides what the user sees: the checks run from login to date of birth, and only one
// problem is shown at a time.
QString RegisterNewUserView::firstFailure() const
{
    const QString login = m_userNameTextInput->text();
    const QString password = m_passwordTextInput->text();
    const QString confirmation = m_verifyPasswordTextInput->text();
    const QString email = m_emailTextInput->text();
    if (unfilled(m_userNameTextInput))
        return tr("username can't be empty!");
    // Runs after the unfilled check, so an empty login gets the "can't be empty" message and only
    // one such as "ab" gets this.
    if (TextLength::characters(login) < 3)
        return tr("Please use atleast 3 characters");
    if (unfilled(m_passwordTextInput))
        return tr("password can't be empty!");
    if (TextLength::characters(password) < 4)
        return tr("Please choose atleast 4 characters for password!");
    if (unfilled(m_verifyPasswordTextInput))
        return tr("Confirm password!");
    // Both passwords are known to be filled in by now, so a difference here is a real mismatch and
    // not a missing entry.
    if (password != confirmation)
        return tr("These password don't match. Try again!");
    // Only the length is tested, not the form of the address. An empty field has 0 characters and
    // stops here, whereas the untranslated hint "E-mail" has exactly 6, passes, and is caught by
    // the next check.
    if (TextLength::characters(email) < 6)
        return tr("Please provide a valid email address!");
    if (unfilled(m_emailTextInput))
        return tr("email can't be empty!");
    if (unfilled(m_employementTextInput))
        return tr("Please provide your occupation!");
    if (unfilled(m_residenceTextInput))
        return tr("Please provide place of residence!");
    // The field's text alone isn't enough: the request sends the separate date parts, so they must
    // have been set by dateChosen as well.
    if (m_calloutTI->text().isEmpty() || m_birthday1i.isEmpty())
        return tr("Please Select your date of birth!");
    return QString();
}

void RegisterNewUserView::signUpButton_clickHandler()
{
    if (Settle::busy(registerUserService))
        return;
    // Clears the message of an earlier attempt, so that it doesn't linger while a corrected form
    // is being sent.
    setFaultLabel(QString());
    const QString failure = firstFailure();
    if (!failure.isEmpty()) {
        setFaultLabel(failure);
        return;
    }
    // The texts go out as typed, without trimming. The confirmation is sent too, although it has
    // already been compared here.
    registerUserService->send(QStringLiteral("save_user"),
                              {{QStringLiteral("login"), m_userNameTextInput->text()},
                               {QStringLiteral("password"), m_passwordTextInput->text()},
                               {QStringLiteral("password_confirmation"), m_verifyPasswordTextInput->text()},
                               {QStringLiteral("email"), m_emailTextInput->text()},
                               {QStringLiteral("job"), m_employementTextInput->text()},
                               {QStringLiteral("location"), m_residenceTextInput->text()},
                               {QStringLiteral("user_birthday_1i"), m_birthday1i},
                               {QStringLiteral("user_birthday_2i"), m_birthday2i},
                               {QStringLiteral("user_birthday_3i"), m_birthday3i}});
}

void RegisterNewUserView::registerUserService_resultHandler(const Reply &reply)
{
    if (reply.isEmpty())
        return;
    // The service refuses (a login already taken, say) with a line of text and
    // answers an account with a document: a refusal stays on the form.
    if (reply.isText()) {
        // An empty text can't be shown as a reason, so it is handled as a failed request; anything
        // else is put on the form in the service's own words.
        if (reply.text().isEmpty())
            registerUserService_faultHandler(); // unreadable: nothing to show
        else
            setFaultLabel(reply.text());
        return;
    }
    (new AlertPopUp)->show(tr("You have been registered successfully!"), QStringLiteral("close"));
}

void RegisterNewUserView::registerUserService_faultHandler()
{
    // Refused in words: said on the form, which stays as typed.
    if (sayRefusal(registerUserService))
        return;
    (new AlertPopUp)->show(tr("Error sending request please check your Internet Connection"));
}

void RegisterNewUserView::registerUserPageBackButton_clickHandler()
{
    // Goes back a single screen, unlike the login page's back button, which returns to the first.
    pop();
}

void RegisterNewUserView::calloutTI_focusInHandler()
{
    m_callout->openCallout();
}

void RegisterNewUserView::chooseDate(int year, int month, int day)
{
    // No date of birth after today: a later one is taken as today, and the
    // wheels are turned to it, so that field and wheels agree.
    const QDate date = m_callout->bounded(QDate(year, month, day));
    // An invalid date is ignored, so a date chosen earlier stays in place.
    if (!date.isValid())
        return;
    // Setting the date it already holds can't be relied on to signal a change, so the field is
    // filled by a direct call; otherwise accepting the first date shown would leave it empty.
    if (date == m_callout->ds())
        dateChosen(); // the spinner's first date, taken as it stands
    else
        m_callout->setDs(date);
}

// Keeps the visible field and the stored parts in step by writing them together.
void RegisterNewUserView::dateChosen()
{
    const QDate date = m_callout->ds();
    if (!date.isValid())
        return;
    // The parts run year, month, day and have no leading zeros, unlike the field: 5 March 1990 is
    // stored as "1990", "3" and "5" but shown as "05/03/1990".
    m_birthday1i = QString::number(date.year());
    m_birthday2i = QString::number(date.month());
    m_birthday3i = QString::number(date.day());
    m_calloutTI->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
}
