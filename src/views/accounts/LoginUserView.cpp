/*
 * Greets the signed-in user, loads that user's recipes into the shared model and opens one when it
 * is tapped. creationComplete starts the work: it reads currentUser, installs a fresh list and
 * sends user_recipes, whose reply fills that list. Sign-out clears the saved login, tells the
 * social client and returns to the first screen.
 */
#include "views/accounts/LoginUserView.h"

#include "common/MyKuveroUrlConstant.h"
#include "components/AlertPopUp.h"
#include "model/SavedLogin.h"
#include "platform/Platform.h"
#include "platform/SocialClient.h"
#include "service/RecordMapping.h"
#include "service/ServiceRequest.h"
#include "vo/ObservableList.h"
#include "vo/UserVO.h"

LoginUserView::LoginUserView(QObject *parent)
    : View(parent)
    , getUserRecipesService(new ServiceRequest(this))
{
    connect(getUserRecipesService, &ServiceRequest::result, this,
            &LoginUserView::getUserRecipesService_resultHandler);
    connect(getUserRecipesService, &ServiceRequest::fault, this,
            &LoginUserView::getUserRecipesService_faultHandler);
}

void LoginUserView::creationComplete()
{
    const UserVO *user = kuveroModelLocator->currentUser();
    // With no current user the name is left blank and the request below asks for id 0, so a null
    // user doesn't crash the screen.
    m_userLoginLabel = tr("Selamat Datang ") + (user ? user->userLogin() : QString());
    emit userLoginLabelChanged();
    showBusy();
    // Replaced before the request goes out: the reply handler appends, so reusing the old list
    // would put the new rows after those already there.
    kuveroModelLocator->setKuveresArray(new ObservableList);
    getUserRecipesService->send(QStringLiteral("user_recipes"),
                                {{QStringLiteral("id"), QString::number(user ? user->userId() : 0)}});
}

void LoginUserView::getUserRecipesService_resultHandler(const Reply &reply)
{
    if (reply.isEmpty())
        return;
    // Having no recipes is reported as text; the list then stays empty.
    if (reply.isText(u"No recipes found"))
        (new AlertPopUp)->show(tr("Anda belum membuat Kuvero apa-apa lagi!"));
    else
        RecordMapping::appendRecipes(reply, kuveroModelLocator->kuveresArray());
    hideBusy();
}

void LoginUserView::getUserRecipesService_faultHandler()
{
    (new AlertPopUp)->show(tr("Error sending request, please check your internet connectivity!"));
    hideBusy();
}

void LoginUserView::userRecipes_clickHandler(int index)
{
    // The lambda captures index by reference, so listTap has to run it before returning. With
    // three recipes, 0 to 2 open a recipe, while -1 and 3 do nothing.
    listTap([&] {
        // A tap below the last row selects nothing.
        if (index < 0 || index >= kuveroModelLocator->kuveresArray()->count())
            return;
        // The push carries no data, so the choice is stored in the model first.
        kuveroModelLocator->setUserRecipesArrayIndex(index);
        push(QStringLiteral("UserRecipeDetailView"));
    });
}

void LoginUserView::list_clickHandler(int index)
{
    userRecipes_clickHandler(index);
}

void LoginUserView::createRecipeButton_clickHandler()
{
    push(QStringLiteral("CreateRecipeView"));
}

void LoginUserView::logoutButton_clickHandler()
{
    // The result is held until the end, so a failed clear still signs out at the network and goes
    // home before the alert appears.
    const bool cleared = SavedLogin::clear(Platform::settings());
    if (SocialClient *client = Platform::socialClient()) {
        client->disableAutoLogin();
        client->logout(this, [](const QVariantMap &, const QVariant &) {}, signOutRedirect());
    }
    // Home at once: the sign-out at the network finishes on its own.
    popToFirst();
    if (!cleared)
        (new AlertPopUp)->show(SavedLogin::notClearedMessage());
}

QString LoginUserView::signOutRedirect()
{
    // Both paths are appended directly, so the base must end with a slash. The inner address is
    // percent-encoded because it travels as a query value; left raw, its reserved characters could
    // be read as part of the outer address.
    const QString dialog = MyKuveroUrlConstant::socialDialogUrl();
    const QString next = dialog + QStringLiteral("connect/login_success.html");
    return dialog + QStringLiteral("dialog/permissions.request?app_id=") + MyKuveroUrlConstant::socialAppId()
        + QStringLiteral("&display=touch&next=") + QString::fromLatin1(ServiceRequest::percentEncode(next))
        + QStringLiteral("&type=user_agent&perms=publish_stream&fbconnect=1");
}
