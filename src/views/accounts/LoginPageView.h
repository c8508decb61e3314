#pragma once

#include <QPointer>
#include <QVariantMap>

#include "views/FormView.h"

class TextInputHint;
class ServiceRequest;
#include "platform/SocialWebView.h"
class Reply;
class ReplyNode;
class UserVO;
Q_MOC_INCLUDE("components/TextInputHint.h")

// The sign-in screen: the service's own account (verify_user) or the social
// network (sign-in through the social client, then fb_connect_xml). Either
// way a success replaces currentUser, writes the saved login and pushes the
// signed-in user's home.
class LoginPageView : public FormView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginPageViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(TextInputHint *userNameTextInput READ userNameTextInput CONSTANT)
    Q_PROPERTY(TextInputHint *passwordTextInput READ passwordTextInput CONSTANT)
    Q_PROPERTY(SocialWebView *facebookWebView READ facebookWebView NOTIFY facebookWebViewChanged)

public:
    explicit LoginPageView(QObject *parent = nullptr);
    ~LoginPageView() override;

    TextInputHint *userNameTextInput() const { return m_userNameTextInput; }
    TextInputHint *passwordTextInput() const { return m_passwordTextInput; }
    SocialWebView *facebookWebView() const { return m_facebookWebView; }

    Q_INVOKABLE void appLogin_clickHandler();
    Q_INVOKABLE void registerButton_clickHandler();
    Q_INVOKABLE void facebookLoginButton_clickHandler();
    Q_INVOKABLE void loginPageBackButton_clickHandler();

    // The social client's sign-in callback, for init and login alike.
    void onLogin(const QVariantMap &result, const QVariant &failure);

signals:
    void facebookWebViewChanged();

private:
    void byLogin();
    void disposeWebView();
    // The account `user` (whose id is the child `idName`) is signed in:
    // saved, made current, its home pushed.
    void signedIn(UserVO *record, const ReplyNode &user, QStringView idName);
    bool userNameValidator() const;
    bool passwordValidator() const;

    void verifyUserService_resultHandler(const Reply &reply);
    void verifyUserService_faultHandler();
    void fbConnectService_resultHandler(const Reply &reply);
    void fbConnectService_faultHandler();

    TextInputHint *m_userNameTextInput;
    TextInputHint *m_passwordTextInput;
    QPointer<SocialWebView> m_facebookWebView;
    ServiceRequest *verifyUserService;
    ServiceRequest *fbConnectService;
};
