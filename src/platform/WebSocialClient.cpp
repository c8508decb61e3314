/*
 * Turns a web-view sign-in into a stored token and member record, then uses that token for graph
 * calls. init() supplies the app id that the dialog address needs, so it has to come before
 * login(). From there control runs from the view's navigated signal through loginEnded() to
 * fetchMember(), which stores m_token and m_user together once the network has named the member.
 * api() sends the stored token and drops both fields when the network refuses it; logout() clears
 * them as well. An empty result map is how failure or absence is told throughout.
 */
#include "platform/WebSocialClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrlQuery>
#include <memory>

#include "common/MyKuveroUrlConstant.h"
#include "platform/SocialWebView.h"
#include "service/Network.h"

namespace {
// Escapes everything but letters, digits and "-._~", so a value cannot break out of its pair: "a
// b&c" becomes "a%20b%26c".
QByteArray encode(const QString &value)
{
    return value.toUtf8().toPercentEncoding();
}

// Serves both as query string and as POST body. An empty list gives empty bytes.
QByteArray formEncode(const QList<QPair<QString, QString>> &pairs)
{
    QByteArray out;
    for (const auto &[key, value] : pairs) {
        // Each pair adds at least "=", so out is empty only before the first one.
        if (!out.isEmpty())
            out += '&';
        out += encode(key) + '=' + encode(value);
    }
    return out;
}

// The token travels in a header, never in an address or a body that a proxy
// or a server log might keep.
QNetworkRequest graphRequest(const QByteArray &address, const QString &token)
{
    // Timeouts and the size cap are the network layer's, as for every call.
    QNetworkRequest request = Network::serviceRequest(QUrl::fromEncoded(address, QUrl::StrictMode));
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("Accept", "application/json");
    return request;
}

QString idText(const QJsonValue &value)
{
    // An id may arrive as a number or as text. Going through qint64 writes a number as plain
    // digits, with no exponent or fraction. A missing id ends up as empty text, which
    // fetchMember() takes as failure.
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return value.toVariant().toString();
}
} // namespace

WebSocialClient::WebSocialClient(QObject *parent)
    : SocialClient(parent)
{
}

QUrl WebSocialClient::redirectUrl()
{
    // Joined by plain concatenation, so the base address has to end in a slash.
    return QUrl(MyKuveroUrlConstant::socialDialogUrl() + QStringLiteral("connect/login_success.html"));
}

// The result is already encoded and must be parsed as such, not escaped again. Permissions "email"
// and "photos" give scope=email%2Cphotos. With response_type=token the answer comes back in the
// redirect's fragment, where loginEnded() looks for it.
QByteArray WebSocialClient::dialogAddress(const QStringList &permissions) const
{
    return MyKuveroUrlConstant::socialDialogUrl().toUtf8() + "dialog/oauth?client_id=" + encode(m_appId)
           + "&redirect_uri=" + encode(redirectUrl().toString()) + "&scope="
           + encode(permissions.join(QLatin1Char(','))) + "&response_type=token&display=touch";
}

bool WebSocialClient::isRedirect(const QUrl &url)
{
    // Only the network's own landing page ends a sign-in; a page elsewhere
    // cannot hand us a token.
    const QUrl expected = redirectUrl();
    // Query and fragment are left out because they carry the outcome and differ each time. port()
    // is -1 when none is written, so a port spelled out on one side only is a mismatch.
    return url.scheme() == expected.scheme() && url.host() == expected.host() && url.port() == expected.port()
           && url.path() == expected.path();
}

void WebSocialClient::init(const QString &appId, QObject *context, Callback callback)
{
    m_appId = appId;
    QVariantMap result;
    if (m_keepSignedIn && isSignedIn())
        result.insert(QStringLiteral("user"), m_user);
    deliver(context, std::move(callback), result);
}

void WebSocialClient::login(QObject *context, Callback callback, const QStringList &permissions,
                            SocialWebView *webView)
{
    if (!webView) {
        deliver(context, std::move(callback), {});
        return;
    }
    QPointer<QObject> guard(context);
    // Shared on the heap so the handler can change it; later navigations to the landing page are
    // then ignored and the callback is not run twice.
    auto ended = std::make_shared<bool>(false);
    // Bound to the web view: a view disposed of mid-sign-in ends it silently.
    QPointer<WebSocialClient> self(this);
    connect(webView, &SocialWebView::navigated, webView,
            [self, webView, guard, callback, ended](const QUrl &url) {
                if (*ended || !isRedirect(url))
                    return;
                *ended = true;
                // Hidden before the guards are checked, so the view closes even when the client or
                // the context is gone.
                webView->setShown(false);
                if (self && guard)
                    self->loginEnded(url, guard, callback);
            });
    webView->setShown(true);
    webView->setUrl(QUrl::fromEncoded(dialogAddress(permissions), QUrl::StrictMode));
}

void WebSocialClient::loginEnded(const QUrl &url, QObject *context, const Callback &callback)
{
    // Split while still encoded, decoded afterwards: in "access_token=ab%26c&x=1" the token is
    // "ab&c", not cut at the escaped ampersand.
    const QUrlQuery fragment(url.fragment(QUrl::FullyEncoded));
    const QString token = fragment.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
    if (token.isEmpty()) {
        // Cancelled or refused: the network sends an error instead of a token.
        deliver(context, callback, {});
        return;
    }
    fetchMember(token, context, callback);
}

void WebSocialClient::fetchMember(const QString &token, QObject *context, const Callback &callback)
{
    const QByteArray address = MyKuveroUrlConstant::socialGraphUrl().toUtf8() + "me";
    QNetworkReply *reply = Network::manager()->get(graphRequest(address, token));
    QPointer<QObject> guard(context);
    // Bound to the client, not the context: the sign-in is still stored if the context has gone,
    // and only the callback is skipped.
    connect(reply, &QNetworkReply::finished, this, [this, reply, token, guard, callback] {
        reply->deleteLater();
        const QVariantMap me = graphResult(reply);
        const QJsonObject json = QJsonObject::fromVariantMap(me);
        QVariantMap result;
        // On failure nothing is assigned, so an earlier sign-in stays as it was.
        if (!me.isEmpty() && !idText(json.value(QStringLiteral("id"))).isEmpty()) {
            m_token = token;
            m_user = {{QStringLiteral("id"), idText(json.value(QStringLiteral("id")))},
                      {QStringLiteral("email"), me.value(QStringLiteral("email")).toString()},
                      {QStringLiteral("name"), me.value(QStringLiteral("name")).toString()}};
            // A new sign-in undoes an earlier disableAutoLogin().
            m_keepSignedIn = true;
            result.insert(QStringLiteral("user"), m_user);
        }
        if (guard)
            callback(result, result.isEmpty() ? QVariant(QStringLiteral("sign-in failed")) : QVariant());
    });
}

// Has to run before graphResult(): it only peeks at the body, which graphResult() then reads and
// uses up.
bool WebSocialClient::rejectsToken(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 401)
        return true;
    // Server errors, and status 0 when no HTTP answer came, say nothing about the token, so it is
    // kept.
    if (status < 400 || status > 499)
        return false;
    // The graph interface's own word for it: an OAuth error with code 190
    // (invalid or expired token) or 102 (session gone).
    const QJsonObject error = QJsonDocument::fromJson(reply->peek(64 * 1024)).object().value(QStringLiteral("error")).toObject();
    const int code = error.value(QStringLiteral("code")).toInt();
    return code == 190 || code == 102;
}

QVariantMap WebSocialClient::graphResult(QNetworkReply *reply)
{
    if (!Network::succeeded(reply))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    // An error object counts as failure even under a 2xx status.
    if (!doc.isObject() || doc.object().contains(QStringLiteral("error")))
        return {};
    return doc.object().toVariantMap();
}

void WebSocialClient::api(const QString &path, QObject *context, Callback callback, const QVariantMap &params,
                          const QString &method)
{
    if (m_token.isEmpty()) {
        deliver(context, std::move(callback), {}, QStringLiteral("not signed in"));
        return;
    }
    QString relative = path;
    // The base already ends in a slash: "/me/photos" becomes "me/photos".
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    QList<QPair<QString, QString>> pairs;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        pairs.append({it.key(), it.value().toString()});

    // Slashes are restored as path separators, but "?" stays escaped as %3F, so parameters must
    // come through params.
    const QByteArray base = MyKuveroUrlConstant::socialGraphUrl().toUtf8() + encode(relative).replace("%2F", "/");
    QNetworkReply *reply = nullptr;
    if (method.compare(QLatin1String("POST"), Qt::CaseInsensitive) == 0) {
        QNetworkRequest request = graphRequest(base, m_token);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = Network::manager()->post(request, formEncode(pairs));
    } else {
        // Every method other than POST, the empty default included, goes out as GET.
        reply = Network::manager()->get(graphRequest(pairs.isEmpty() ? base : base + '?' + formEncode(pairs), m_token));
    }
    QPointer<QObject> guard(context);
    // Remembers which token this call carried, so a late refusal of an old token does not wipe a
    // newer sign-in.
    const QString token = m_token;
    connect(reply, &QNetworkReply::finished, this, [this, reply, guard, callback, token] {
        reply->deleteLater();
        // A token the network no longer takes (expired, revoked, issued
        // before it restarted) is dropped, so the next use signs in again.
        if (rejectsToken(reply) && m_token == token) {
            m_token.clear();
            m_user.clear();
        }
        const QVariantMap result = graphResult(reply);
        if (guard)
            callback(result, result.isEmpty() ? QVariant(QStringLiteral("graph call failed")) : QVariant());
    });
}

void WebSocialClient::disableAutoLogin()
{
    // Affects only what init() reports; the token stays and api() keeps working.
    m_keepSignedIn = false;
}

void WebSocialClient::logout(QObject *context, Callback callback, const QString &redirect)
{
    // The network is told so it ends the token, then it is forgotten here;
    // nothing waits on the network.
    const QUrl dialog(redirect, QUrl::StrictMode);
    // The request carries the token, so it goes out only to an address that starts with the dialog
    // base; otherwise the sign-out is purely local.
    if (!m_token.isEmpty() && dialog.isValid() && redirect.startsWith(MyKuveroUrlConstant::socialDialogUrl())) {
        QNetworkReply *reply = Network::manager()->get(graphRequest(dialog.toEncoded(), m_token));
        // The reply cleans up after itself, even if this client is destroyed first.
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }
    // Must follow the request above, which still needs the token.
    m_token.clear();
    m_user.clear();
    deliver(context, std::move(callback), {});
}
