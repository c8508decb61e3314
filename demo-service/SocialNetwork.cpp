#include "SocialNetwork.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrl>

using Http::Answer;
using Http::htmlEscape;

namespace {

Answer graphError(const QString &message, int status = 400, int code = 190)
{
    QJsonObject error{{"message", message}, {"type", "OAuthException"}, {"code", code}};
    return Answer::json(QJsonDocument(QJsonObject{{"error", error}}).toJson(QJsonDocument::Compact), status);
}

QString permissionText(const QString &scope)
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("user_birthday"), QStringLiteral("Your birthday")},
        {QStringLiteral("read_stream"), QStringLiteral("Read the posts in your feed")},
        {QStringLiteral("publish_stream"), QStringLiteral("Post to your feed for you")},
        {QStringLiteral("user_about_me"), QStringLiteral("Your profile and &ldquo;about me&rdquo;")},
        {QStringLiteral("email"), QStringLiteral("Your e-mail address")},
    };
    const auto it = texts.constFind(scope);
    return it != texts.constEnd() ? *it : htmlEscape(scope);
}

QString page(const QString &title, const QString &body)
{
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
               "<title>%1</title><style>"
               "body{margin:0;font-family:sans-serif;background:#eef1f6;color:#1c1e21}"
               "header{background:#3b5998;color:#fff;padding:12px 16px;font-weight:bold;font-size:18px}"
               "main{max-width:480px;margin:0 auto;padding:12px 16px}"
               "h1{font-size:19px;margin:2px 0 10px}p{margin:4px 0}"
               ".card{background:#fff;border-radius:8px;padding:10px 14px;margin-bottom:12px;"
               "box-shadow:0 1px 2px rgba(0,0,0,.15)}"
               "ul{padding-left:20px;margin:6px 0}li{margin:4px 0}"
               "label{display:block;padding:8px 4px;border-bottom:1px solid #e4e6eb;font-size:16px}"
               "label:last-child{border-bottom:0}label small{display:block;color:#65676b;margin-left:26px}"
               ".buttons{display:flex;gap:12px}"
               "button{flex:1;font:inherit;font-size:17px;padding:12px;border-radius:6px;border:0}"
               "#accept{background:#1877f2;color:#fff}#cancel{background:#e4e6eb;color:#1c1e21}"
               "</style></head><body><header>MyKuvero Demo Network</header><main>%2</main></body></html>")
        .arg(title, body);
}

} // namespace

std::optional<Answer> SocialNetwork::handle(const Http::Request &request, const QStringList &path)
{
    const QString joined = path.join(u'/');
    if (joined == u"www/dialog/oauth") {
        if (request.method == "POST")
            return decide(request);
        return dialog(request);
    }
    if (joined == u"www/connect/login_success.html")
        return Answer::html(page(QStringLiteral("Success"),
                                 QStringLiteral("<div class=\"card\"><h1>Success</h1>"
                                                "<p>You may close this window.</p></div>")));
    if (joined == u"www/dialog/permissions.request") {
        // Signing out ends the token that asks for it.
        revoke(tokenOf(request));
        QString next;
        if (const auto target = allowedRedirect(request.valueOr(QStringLiteral("next"))))
            next = QStringLiteral("<p><a href=\"%1\">Continue</a></p>").arg(htmlEscape(QString::fromUtf8(*target)));
        return Answer::html(page(QStringLiteral("Signed out"),
                                 QStringLiteral("<div class=\"card\"><h1>You are signed out</h1>"
                                                "<p>The app no longer keeps you signed in to the demo network.</p>%1</div>")
                                     .arg(next)));
    }
    if (!path.isEmpty() && path.first() == u"graph")
        return graph(request, path.mid(1));
    return std::nullopt;
}

QList<SocialNetwork::Member> SocialNetwork::members()
{
    QList<Member> out;
    QSqlQuery query(m_catalogue.db());
    query.prepare(QStringLiteral("SELECT id, name, email FROM social_members ORDER BY name"));
    if (query.exec())
        while (query.next())
            out.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    return out;
}

std::optional<SocialNetwork::Member> SocialNetwork::member(const QString &id)
{
    QSqlQuery query(m_catalogue.db());
    query.prepare(QStringLiteral("SELECT id, name, email FROM social_members WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Member{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
}

std::optional<QByteArray> SocialNetwork::allowedRedirect(const QString &uri) const
{
    // Exactly the configured page, however the request names this host: a
    // token must never follow a Host header or a look-alike address.
    if (m_loginSuccess.isEmpty())
        return std::nullopt;
    if (uri.isEmpty() || uri.toUtf8() == m_loginSuccess)
        return m_loginSuccess;
    return std::nullopt;
}

Answer SocialNetwork::dialog(const Http::Request &request)
{
    static const QRegularExpression appId(QStringLiteral("^[0-9]{15}$"));
    const QString clientId = request.valueOr(QStringLiteral("client_id"));
    if (!appId.match(clientId).hasMatch())
        return Answer::html(page(QStringLiteral("Error"),
                                 QStringLiteral("<div class=\"card\"><h1>Unknown app</h1>"
                                                "<p>The client_id must be an application id of 15 digits.</p></div>")),
                            400);
    const QString redirect = request.valueOr(QStringLiteral("redirect_uri"));
    if (!allowedRedirect(redirect))
        return Answer::html(page(QStringLiteral("Error"),
                                 QStringLiteral("<div class=\"card\"><h1>Address not allowed</h1>"
                                                "<p>This app may not receive a sign-in at that address.</p></div>")),
                            400);
    const QString scope = request.valueOr(QStringLiteral("scope"));

    QString permissions;
    for (const QString &s : scope.split(u',', Qt::SkipEmptyParts))
        permissions += QStringLiteral("<li>%1</li>").arg(permissionText(s.trimmed()));
    if (permissions.isEmpty())
        permissions = QStringLiteral("<li>Your public profile</li>");

    QString people;
    const QList<Member> all = members();
    for (int i = 0; i < all.size(); ++i)
        people += QStringLiteral("<label><input type=\"radio\" name=\"member\" value=\"%1\"%2> %3<small>%4</small></label>")
                      .arg(htmlEscape(all[i].id), i == 0 ? QStringLiteral(" checked") : QString(),
                           htmlEscape(all[i].name), htmlEscape(all[i].email));

    const QString hidden = QStringLiteral("<input type=\"hidden\" name=\"client_id\" value=\"%1\">"
                                          "<input type=\"hidden\" name=\"redirect_uri\" value=\"%2\">"
                                          "<input type=\"hidden\" name=\"scope\" value=\"%3\">")
                               .arg(htmlEscape(clientId), htmlEscape(redirect), htmlEscape(scope));
    const QString body =
        QStringLiteral("<h1>Sign in to MyKuvero</h1>"
                       "<div class=\"card\"><p>MyKuvero (app %1) would like to use:</p><ul id=\"permissions\">%2</ul></div>"
                       "<form method=\"post\" action=\"oauth\">%3"
                       "<div class=\"card\"><p>Continue as</p>%4</div>"
                       "<div class=\"buttons\">"
                       "<button type=\"submit\" id=\"cancel\" name=\"decision\" value=\"cancel\">Cancel</button>"
                       "<button type=\"submit\" id=\"accept\" name=\"decision\" value=\"accept\">Accept</button>"
                       "</div></form>")
            .arg(htmlEscape(clientId), permissions, hidden, people);
    return Answer::html(page(QStringLiteral("Sign in"), body));
}

Answer SocialNetwork::decide(const Http::Request &request)
{
    const QUrlQuery form = Http::parseForm(request.body);
    const QString redirect = form.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    const std::optional<QByteArray> target = allowedRedirect(redirect);
    static const QRegularExpression appId(QStringLiteral("^[0-9]{15}$"));
    if (!target || !appId.match(form.queryItemValue(QStringLiteral("client_id"))).hasMatch())
        return Answer::error(400, QStringLiteral("Bad sign-in request"));
    const char joiner = target->contains('?') ? '&' : '?';

    if (form.queryItemValue(QStringLiteral("decision")) != u"accept")
        return Answer::redirect(*target + joiner + "error=access_denied&error_reason=user_denied");

    const std::optional<Member> who = member(form.queryItemValue(QStringLiteral("member"), QUrl::FullyDecoded));
    if (!who)
        return Answer::error(400, QStringLiteral("Unknown member"));
    const QByteArray token = m_tokens.issue(who->id);
    if (token.isEmpty())
        return Answer::error(500, QStringLiteral("Could not sign in"));
    return Answer::redirect(*target + "#access_token=" + token
                            + "&expires_in=" + QByteArray::number(kTokenLifetimeSeconds));
}

std::optional<SocialNetwork::Member> SocialNetwork::memberOfToken(const QByteArray &token)
{
    if (token.isEmpty() || token.size() > 200)
        return std::nullopt;
    const std::optional<QVariant> owner = m_tokens.ownerOf(token);
    if (!owner)
        return std::nullopt;
    return member(owner->toString());
}

void SocialNetwork::revoke(const QByteArray &token)
{
    if (token.isEmpty() || token.size() > 200)
        return;
    m_tokens.revoke(token);
}

QByteArray SocialNetwork::tokenOf(const Http::Request &request)
{
    const QByteArray authorization = request.header("authorization");
    if (authorization.startsWith("Bearer ") || authorization.startsWith("OAuth "))
        return authorization.mid(authorization.indexOf(' ') + 1).trimmed();
    if (const auto value = request.value(QStringLiteral("access_token")))
        return value->toUtf8();
    if (request.method == "POST")
        return Http::parseForm(request.body).queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded).toUtf8();
    return {};
}

Answer SocialNetwork::graph(const Http::Request &request, const QStringList &path)
{
    const QUrlQuery form = request.method == "POST" ? Http::parseForm(request.body) : QUrlQuery();
    auto param = [&](const QString &key) {
        if (const auto v = request.value(key))
            return *v;
        return form.queryItemValue(key, QUrl::FullyDecoded);
    };
    const QByteArray token = tokenOf(request);

    const QString what = path.join(u'/');
    if (what != u"me" && what != u"me/feed" && what != u"me/statuses")
        return graphError(QStringLiteral("Unknown path components: /%1").arg(what), 404, 2500);
    const std::optional<Member> who = memberOfToken(token);
    if (!who)
        return graphError(token.isEmpty() ? QStringLiteral("An active access token must be used.")
                                          : QStringLiteral("Invalid OAuth access token."));

    if (what == u"me")
        return Answer::json(QJsonDocument(QJsonObject{{"id", who->id}, {"email", who->email}, {"name", who->name}})
                                .toJson(QJsonDocument::Compact));

    if (what == u"me/feed") {
        const bool post = request.method == "POST" || param(QStringLiteral("method")).compare(u"post", Qt::CaseInsensitive) == 0;
        if (!post)
            return graphError(QStringLiteral("Posting to the feed needs POST."), 405, 100);
        const QString link = param(QStringLiteral("link"));
        const QUrl url(link, QUrl::StrictMode);
        if (link.isEmpty() || link.size() > 2048 || !url.isValid()
            || (url.scheme() != u"http" && url.scheme() != u"https"))
            return graphError(QStringLiteral("The parameter link must be an http(s) address."), 400, 100);
        const QString message = param(QStringLiteral("message")).left(1000);
        QSqlQuery insert(m_catalogue.db());
        insert.prepare(QStringLiteral("INSERT INTO social_posts (member_id, message, link, created) VALUES (?, ?, ?, ?)"));
        insert.addBindValue(who->id);
        insert.addBindValue(message);
        insert.addBindValue(link);
        insert.addBindValue(QDateTime::currentSecsSinceEpoch());
        if (!insert.exec())
            return graphError(QStringLiteral("Could not post."), 500, 1);
        const QString id = who->id + u'_' + insert.lastInsertId().toString();
        return Answer::json(QJsonDocument(QJsonObject{{"id", id}}).toJson(QJsonDocument::Compact));
    }

    // me/statuses: the member's posts, newest first, after a welcome line.
    QJsonArray data;
    QSqlQuery query(m_catalogue.db());
    query.prepare(QStringLiteral(
        "SELECT id, message, link, created FROM social_posts WHERE member_id = ? ORDER BY id DESC LIMIT 25"));
    query.addBindValue(who->id);
    if (query.exec()) {
        while (query.next()) {
            const QString link = query.value(2).toString();
            const QString message = query.value(1).toString();
            data.append(QJsonObject{
                {"id", who->id + u'_' + query.value(0).toString()},
                {"message", message.isEmpty() ? link : message},
                {"link", link},
                {"updated_time", QDateTime::fromSecsSinceEpoch(query.value(3).toLongLong(), Qt::UTC).toString(Qt::ISODate)},
            });
        }
    }
    data.append(QJsonObject{{"id", who->id + QStringLiteral("_0")},
                            {"message", QStringLiteral("Joined the MyKuvero Demo Network")},
                            {"updated_time", QStringLiteral("2023-01-01T00:00:00Z")}});
    return Answer::json(QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact));
}
