#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "Catalogue.h"
#include "Http.h"
#include "TokenTable.h"

// The stand-in for the social network: its sign-in dialog for the app's web
// view, the redirect that carries an access token, the sign-out page and the
// graph calls /me, /me/feed and /me/statuses. Tokens are random; only their
// SHA-256 digests are kept.
class SocialNetwork
{
public:
    static constexpr qint64 kTokenLifetimeSeconds = 60LL * 24 * 3600;

    explicit SocialNetwork(Catalogue &catalogue)
        : m_catalogue(catalogue)
        , m_tokens(catalogue, "social_tokens", "member_id", kTokenLifetimeSeconds)
    {
    }

    // `path` is what follows "social/" ("www/dialog/oauth", "graph/me"...).
    std::optional<Http::Answer> handle(const Http::Request &request, const QStringList &path);

    struct Member
    {
        QString id, name, email;
    };
    // The member a live token stands for: the service's proof of a social sign-in.
    std::optional<Member> memberOfToken(const QByteArray &token);
    // The token of a request: the Authorization header's Bearer value, else
    // the access_token value of the query or form.
    static QByteArray tokenOf(const Http::Request &request);

    // The one address tokens are sent to: the service's login_success.html.
    void setLoginSuccessUrl(const QByteArray &url) { m_loginSuccess = url; }

private:
    Http::Answer dialog(const Http::Request &request);
    Http::Answer decide(const Http::Request &request);
    Http::Answer graph(const Http::Request &request, const QStringList &path);

    std::optional<Member> member(const QString &id);
    QList<Member> members();
    void revoke(const QByteArray &token);
    // A redirect_uri we are willing to send a token to; no value otherwise.
    std::optional<QByteArray> allowedRedirect(const QString &uri) const;

    Catalogue &m_catalogue;
    TokenTable m_tokens;
    QByteArray m_loginSuccess;
};
