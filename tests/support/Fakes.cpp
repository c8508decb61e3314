/*
 * Scripted answers for social calls: init, login, api and logout each log one line to `calls`, and
 * whatever they answer goes through deliver() with the caller's context and callback. They share
 * `session`, which a successful login replaces, logout empties and a later init reports.
 */
#include "Fakes.h"

void FakeSocialClient::init(const QString &appId, QObject *context, Callback callback)
{
    calls.append(QStringLiteral("init ") + appId);
    deliver(context, std::move(callback), session);
}

void FakeSocialClient::login(QObject *context, Callback callback, const QStringList &permissions,
                             SocialWebView *webView)
{
    calls.append(QStringLiteral("login"));
    lastPermissions = permissions;
    loginWebViews.append(webView);
    // Returns before the queue is touched, so a held login is logged but uses up no scripted
    // result.
    if (holdLogin)
        return;
    const QVariantMap result = loginResults.isEmpty() ? QVariantMap() : loginResults.dequeue();
    // An empty result stands for a failed login and leaves any earlier session in place.
    if (!result.isEmpty())
        session = result;
    deliver(context, std::move(callback), result);
}

void FakeSocialClient::api(const QString &path, QObject *context, Callback callback, const QVariantMap &params,
                           const QString &method)
{
    QString line = QStringLiteral("api ") + path;
    if (!method.isEmpty())
        line += QLatin1Char(' ') + method;
    // QMap iterates in key order, so the logged line doesn't depend on insertion order: b=2 then
    // a=1 logs "a=1 b=2".
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        line += QLatin1Char(' ') + it.key() + QLatin1Char('=') + it.value().toString();
    calls.append(line);
    deliver(context, std::move(callback), apiResults.value(path));
}

void FakeSocialClient::logout(QObject *context, Callback callback, const QString &redirect)
{
    calls.append(QStringLiteral("logout ") + redirect);
    session.clear();
    deliver(context, std::move(callback), {});
}

QVariantMap FakeSocialClient::member(const QString &id, const QString &email, const QString &name)
{
    return {{QStringLiteral("user"),
             QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("email"), email}, {QStringLiteral("name"), name}}}};
}
