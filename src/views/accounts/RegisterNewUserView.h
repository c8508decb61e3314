/*
 * Declares the logic behind a registration form shown in QML. QML reaches the input fields and the
 * call-out through constant properties and reports presses, focus and the chosen date through the
 * invokable methods. The date arrives as three numbers, while the class keeps the birthday as
 * three separate strings. The answer to the registration request comes back later, in one handler
 * for a result and another for a fault.
 */
#pragma once

#include "views/FormView.h"

class TextInputHint;
class BirthdayCallout;
class ServiceRequest;
class Reply;
// The code moc generates needs the complete types behind the pointer properties, which this header
// only forward-declares; without these includes it would not compile.
Q_MOC_INCLUDE("components/TextInputHint.h")
Q_MOC_INCLUDE("components/BirthdayCallout.h")

// Registration: the form is tested in a fixed order, the first failure goes
// into faultLabel, and only a form that passes every test is sent (save_user).
class RegisterNewUserView : public FormView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RegisterNewUserViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(TextInputHint *userNameTextInput READ userNameTextInput CONSTANT)
    Q_PROPERTY(TextInputHint *passwordTextInput READ passwordTextInput CONSTANT)
    Q_PROPERTY(TextInputHint *verifyPasswordTextInput READ verifyPasswordTextInput CONSTANT)
    Q_PROPERTY(TextInputHint *emailTextInput READ emailTextInput CONSTANT)
    Q_PROPERTY(TextInputHint *employementTextInput READ employementTextInput CONSTANT)
    Q_PROPERTY(TextInputHint *residenceTextInput READ residenceTextInput CONSTANT)
    Q_PROPERTY(TextInputHint *calloutTI READ calloutTI CONSTANT)
    Q_PROPERTY(BirthdayCallout *callout READ callout CONSTANT)

public:
    explicit RegisterNewUserView(QObject *parent = nullptr);

    // The properties are CONSTANT and have no notify signal, so these pointers must stay the same
    // for the life of the view; QML would not learn of a replacement.
    TextInputHint *userNameTextInput() const { return m_userNameTextInput; }
    TextInputHint *passwordTextInput() const { return m_passwordTextInput; }
    TextInputHint *verifyPasswordTextInput() const { return m_verifyPasswordTextInput; }
    TextInputHint *emailTextInput() const { return m_emailTextInput; }
    TextInputHint *employementTextInput() const { return m_employementTextInput; }
    TextInputHint *residenceTextInput() const { return m_residenceTextInput; }
    TextInputHint *calloutTI() const { return m_calloutTI; }
    BirthdayCallout *callout() const { return m_callout; }

    // Neither properties nor invokable, so the three parts can be read from C++ but not from QML.
    QString birthday1i() const { return m_birthday1i; }
    QString birthday2i() const { return m_birthday2i; }
    QString birthday3i() const { return m_birthday3i; }

    Q_INVOKABLE void signUpButton_clickHandler();
    Q_INVOKABLE void registerUserPageBackButton_clickHandler();
    // The date-of-birth field took the focus (or was tapped): open the call-out.
    Q_INVOKABLE void calloutTI_focusInHandler();
    // The call-out's spinner settled on a date (month counted from 1).
    Q_INVOKABLE void chooseDate(int year, int month, int day);

private:
    QString firstFailure() const;
    void dateChosen();

    void registerUserService_resultHandler(const Reply &reply);
    void registerUserService_faultHandler();

    // None of these pointers has a default value, so the constructor has to set each one before a
    // getter is called.
    TextInputHint *m_userNameTextInput;
    TextInputHint *m_passwordTextInput;
    TextInputHint *m_verifyPasswordTextInput;
    TextInputHint *m_emailTextInput;
    TextInputHint *m_employementTextInput;
    TextInputHint *m_residenceTextInput;
    TextInputHint *m_calloutTI;
    BirthdayCallout *m_callout;
    QString m_birthday1i;
    QString m_birthday2i;
    QString m_birthday3i;
    ServiceRequest *registerUserService;
};
