#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include "platform/SocialClient.h"

class QNetworkReply;

// The social-network client of the app: signs a member in through the
// embedded web view (the network's sign-in dialog, which redirects to its
// login_success page with the token in the fragment) and calls the graph
// interface over HTTP as that member (the token in an Authorization header).
//
// The token lives in this object only: never written anywhere, never logged.
// "Already signed in" therefore means signed in earlier in this run.
class WebSocialClient : public SocialClient
{
    Q_OBJECT

public:
    explicit WebSocialClient(QObject *parent = nullptr);

    void init(const QString &appId, QObject *context, Callback callback) override;
    void login(QObject *context, Callback callback, const QStringList &permissions,
               SocialWebView *webView) override;
    void api(const QString &path, QObject *context, Callback callback, const QVariantMap &params = {},
             const QString &method = {}) override;
    void disableAutoLogin() override;
    void logout(QObject *context, Callback callback, const QString &redirect) override;
    QString accessToken() const override { return m_token; }

    bool isSignedIn() const { return !m_token.isEmpty() && !m_user.isEmpty(); }

    // The sign-in dialog's address for these permissions, and the page it
    // sends the browser back to.
    QByteArray dialogAddress(const QStringList &permissions) const;
    static QUrl redirectUrl();

private:
    void loginEnded(const QUrl &url, QObject *context, const Callback &callback);
    void fetchMember(const QString &token, QObject *context, const Callback &callback);
    // Parses a graph reply: the JSON object of a 2xx answer, else empty.
    static QVariantMap graphResult(QNetworkReply *reply);
    // Whether the network refused the call for its token.
    static bool rejectsToken(QNetworkReply *reply);
    static bool isRedirect(const QUrl &url);

    QString m_appId;
    QString m_token;
    QVariantMap m_user;
    bool m_keepSignedIn = true;
};
