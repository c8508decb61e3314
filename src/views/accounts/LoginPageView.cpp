/*
 * Signs a user in by one of two paths that meet in signedIn. The form path checks both fields and
 * sends verify_user. The social path starts with the client's init; onLogin then either opens a
 * web view through byLogin or, once it has a user, sends fb_connect_xml. Replies and faults come
 * back through the signals connected in the constructor. The screen has at most one web view, and
 * disposeWebView is the one place that removes it.
 */
#include "views/accounts/LoginPageView.h"

#include "shell/Density.h"
#include "common/MyKuveroUrlConstant.h"
#include "components/AlertPopUp.h"
#include "components/TextInputHint.h"
#include "model/SavedLogin.h"
#include "platform/Platform.h"
#include "shell/Settle.h"
#include "platform/SocialClient.h"
#include "platform/SocialWebView.h"
#include "service/RecordMapping.h"
#include "service/ServiceRequest.h"
#include "vo/UserVO.h"

namespace {
// The band above the sign-in web view stays uncovered (160-dpi units).
constexpr int kWebViewTop = 90;
} // namespace

// The fields and both requests are children of this object, so they are destroyed with it and need
// no deletes.
LoginPageView::LoginPageView(QObject *parent)
    : FormView(parent)
    , m_userNameTextInput(new TextInputHint(tr("Username"), this))
    , m_passwordTextInput(new TextInputHint(tr("Password"), this))
    , verifyUserService(new ServiceRequest(this))
    , fbConnectService(new ServiceRequest(this))
{
    m_passwordTextInput->setPassword(true);
    connect(verifyUserService, &ServiceRequest::result, this, &LoginPageView::verifyUserService_resultHandler);
    connect(verifyUserService, &ServiceRequest::fault, this, &LoginPageView::verifyUserService_faultHandler);
    connect(fbConnectService, &ServiceRequest::result, this, &LoginPageView::fbConnectService_resultHandler);
    connect(fbConnectService, &ServiceRequest::fault, this, &LoginPageView::fbConnectService_faultHandler);
}

LoginPageView::~LoginPageView()
{
    // A web view left open when the screen goes must not stay over the window.
    disposeWebView();
}

// A field that shows its hint reads as the hint, so both count as unfilled.
bool LoginPageView::userNameValidator() const
{
    // The hint is compared as plain text, so a user who types exactly the hint is also treated as
    // having entered nothing.
    const QString text = m_userNameTextInput->text();
    return !text.isEmpty() && text != m_userNameTextInput->hint();
}

bool LoginPageView::passwordValidator() const
{
    const QString text = m_passwordTextInput->text();
    return !text.isEmpty() && text != m_passwordTextInput->hint();
}

void LoginPageView::appLogin_clickHandler()
{
    // A second tap while the request is busy is dropped, so the same sign-in isn't sent twice.
    if (Settle::busy(verifyUserService))
        return;
    if (!userNameValidator()) {
        setFaultLabel(tr("Please enter Username"));
        return;
    }
    if (!passwordValidator()) {
        setFaultLabel(tr("Please Enter Password"));
        return;
    }
    // Shown only after both checks pass, so a rejected form never leaves the busy sign up.
    showBusy();
    verifyUserService->send(QStringLiteral("verify_user"),
                            {{QStringLiteral("login"), m_userNameTextInput->text()},
                             {QStringLiteral("password"), m_passwordTextInput->text()}});
}

void LoginPageView::verifyUserService_resultHandler(const Reply &reply)
{
    if (reply.isEmpty())
        return;
    // A wrong name or password arrives as an ordinary reply with this exact text, not as a fault,
    // so it has to be told apart here before the reply is read as an account.
    if (reply.isText(u"Invalid username or password")) {
        (new AlertPopUp)->show(tr("Invalid Username or Password !"));
        m_userNameTextInput->setText(QString());
        m_passwordTextInput->setText(QString());
        hideBusy();
        return;
    }
    const ReplyNode user = reply.root(u"user");
    if (user.isNull() || user.children().isEmpty()) {
        // Neither the refusal nor an account: nobody is signed in, and the
        // user is told as for a failed request.
        verifyUserService_faultHandler();
        return;
    }
    // The id's element name differs by service: "id" here, "user_id" in the fb_connect_xml reply.
    signedIn(RecordMapping::serviceUserFromElement(user), user, u"id");
}

// Shared end of both sign-in paths. The current user must be set before the push, because
// LoginUserView reads it to build its greeting and to ask for that user's recipes.
void LoginPageView::signedIn(UserVO *record, const ReplyNode &user, QStringView idName)
{
    // The outcome is kept rather than acted on at once: a failed write doesn't stop the sign-in,
    // and its alert is shown after the push.
    const bool saved =
        SavedLogin::write(Platform::settings(), user.text(u"email"), user.text(idName), user.text(u"login"));
    kuveroModelLocator->setCurrentUser(record);
    push(QStringLiteral("LoginUserView"));
    // Signed in for this run all the same.
    if (!saved)
        (new AlertPopUp)->show(SavedLogin::notSavedMessage());
}

void LoginPageView::verifyUserService_faultHandler()
{
    // Refused in words (not the sentinel): said on the form, input kept.
    if (sayRefusal(verifyUserService)) {
        hideBusy();
        return;
    }
    (new AlertPopUp)->show(tr("Error sending login data please check your Internet Connection"));
    // Only the password is cleared; the user name stays so that the user can try again. A reply
    // refusing the login clears both.
    m_passwordTextInput->setText(QString());
    setFaultLabel(QString());
    hideBusy();
}

void LoginPageView::registerButton_clickHandler()
{
    push(QStringLiteral("RegisterNewUserView"));
}

void LoginPageView::facebookLoginButton_clickHandler()
{
    if (Settle::busy(fbConnectService))
        return;
    SocialClient *client = Platform::socialClient();
    if (!client)
        return;
    // init and the later login report to the same onLogin, so what happens next depends on the
    // result's content, not on which call it came from.
    client->init(MyKuveroUrlConstant::socialAppId(), this,
                 [this](const QVariantMap &result, const QVariant &failure) { onLogin(result, failure); });
}

// Sorts the outcome three ways: an empty result opens the sign-in page, a result without "user" is
// ignored, and one with "user" goes on to the service. The failure argument isn't used.
void LoginPageView::onLogin(const QVariantMap &result, const QVariant &)
{
    if (result.isEmpty()) {
        byLogin();
        return;
    }
    const auto user = result.value(QStringLiteral("user"));
    if (!user.isValid())
        return;
    // Signed in at the network: the sign-in page has done its part.
    disposeWebView();
    const QVariantMap member = user.toMap();
    // The network's token proves the sign-in to the service.
    const SocialClient *client = Platform::socialClient();
    // Set again for every attempt, because the token may have changed since the last one; without
    // a client or a token the value is empty.
    fbConnectService->setRawHeader("Authorization",
                                   client && !client->accessToken().isEmpty()
                                       ? "Bearer " + client->accessToken().toUtf8()
                                       : QByteArray());
    fbConnectService->send(QStringLiteral("fb_connect_xml"),
                           {{QString(), QString()},
                            {QStringLiteral("fb_user_id"), member.value(QStringLiteral("id")).toString()},
                            {QStringLiteral("email"), member.value(QStringLiteral("email")).toString()},
                            {QStringLiteral("username"), member.value(QStringLiteral("name")).toString()}});
}

void LoginPageView::byLogin()
{
    SocialClient *client = Platform::socialClient();
    if (!client)
        return;
    // A new sign-in replaces the screen's one web view.
    disposeWebView();
    // Falls back to the application's stack when this screen has none, and to 320 by 480 when
    // there is no stack at all, so the viewport always has a size to work from.
    const ViewStack *stack = viewStack() ? viewStack() : ViewStack::application();
    const qreal width = stack ? stack->screenWidth() : 320;
    const qreal height = stack ? stack->screenHeight() : 480;
    m_facebookWebView = new SocialWebView(this);
    // Below the heading, down to the window's bottom edge.
    m_facebookWebView->setViewport(Density::instance()->pixelsBelow(kWebViewTop, QSizeF(width, height)));
    // Emitted before login starts, so that QML already has the view when the client begins to use
    // it.
    emit facebookWebViewChanged();
    client->login(this, [this](const QVariantMap &result, const QVariant &failure) { onLogin(result, failure); },
                  SocialClient::permissions(), m_facebookWebView);
}

// Does nothing when no view is open, so the callers needn't check. The signal follows the
// clearing, so a listener that reads the property gets null.
void LoginPageView::disposeWebView()
{
    if (!m_facebookWebView)
        return;
    delete m_facebookWebView.data();
    m_facebookWebView.clear();
    emit facebookWebViewChanged();
}

void LoginPageView::fbConnectService_resultHandler(const Reply &reply)
{
    const ReplyNode user = reply.root(u"user");
    // A reply without a filled user element is dropped silently here, unlike on the verify_user
    // path, which reports it as a failed request.
    if (user.isNull() || user.children().isEmpty())
        return;
    signedIn(RecordMapping::socialUserFromElement(user), user, u"user_id");
}

void LoginPageView::fbConnectService_faultHandler()
{
    if (sayRefusal(fbConnectService)) {
        hideBusy();
        return;
    }
    (new AlertPopUp)->show(tr("Error sending login request, please check your internet connectivity!"));
    hideBusy();
}

void LoginPageView::loginPageBackButton_clickHandler()
{
    // Closed before leaving, rather than waiting for the destructor to run.
    disposeWebView();
    popToFirst();
}
