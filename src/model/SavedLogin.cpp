/*
 * Keeps the sign-in in a SettingsStore under three keys and rebuilds a UserVO from them at
 * start-up. The presence of the email key alone decides whether someone is signed in; the other
 * two only fill in the user. Sign-out drops the saved cookies along with the keys.
 */
#include "model/SavedLogin.h"

#include <QCoreApplication>

#include "platform/SettingsStore.h"
#include "service/SavedCookieJar.h"
#include "service/Reply.h"
#include "vo/UserVO.h"

namespace SavedLogin {

std::optional<bool> isSignedIn(SettingsStore *store)
{
    if (!store || !store->load())
        return std::nullopt;
    return store->value(kEmail).has_value();
}

std::optional<UserVO *> restore(SettingsStore *store)
{
    // This call also loads the store, so the value() reads below see its fresh content.
    const std::optional<bool> signedIn = isSignedIn(store);
    if (!signedIn)
        return std::nullopt;
    if (!*signedIn)
        return nullptr;
    auto *user = new UserVO;
    // An empty text leaves the field as UserVO set it up, and the user still counts as signed in.
    if (const QString email = store->value(kEmail).value_or(QString()); !email.isEmpty())
        user->setEmail(email);
    // The id is never trusted to be a number: always parsed from its text.
    if (const QString id = store->value(kUserId).value_or(QString()); !id.isEmpty())
        user->setUserId(ReplyNode::toInteger(id));
    if (const QString login = store->value(kUserLogin).value_or(QString()); !login.isEmpty())
        user->setUserLogin(login);
    return user;
}

bool write(SettingsStore *store, const QString &email, const QString &userId, const QString &userLogin)
{
    // True here means nothing failed, so a caller without a store has no failure to report.
    if (!store)
        return true;
    // Texts, never absent: a missing reply element is saved as an empty text.
    auto text = [](const QString &value) { return value.isNull() ? QStringLiteral("") : value; };
    return store->setValues({{kEmail, text(email)}, {kUserId, text(userId)}, {kUserLogin, text(userLogin)}});
}

bool clear(SettingsStore *store)
{
    // The session that proved the sign-in goes with it.
    SavedCookieJar::forgetSaved();
    // The cookies are already forgotten by now, even when the store is null or fails to clear.
    return !store || store->clear();
}

QString notSavedMessage()
{
    return QCoreApplication::translate("SavedLogin",
                                       "Your sign-in could not be saved on this device. You will need to sign in "
                                       "again the next time you open the app.");
}

QString notClearedMessage()
{
    return QCoreApplication::translate("SavedLogin",
                                       "Your sign-in could not be removed from this device, so it may come back "
                                       "the next time you open the app.");
}

} // namespace SavedLogin
