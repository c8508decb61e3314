/*
 * Issues a session cookie for a member at sign-in and turns a request's cookie back into that
 * member through the token table.
 */
#include "Sessions.h"

#include <QRegularExpression>

namespace {
QByteArray tokenOf(const Http::Request &request)
{
    // A cookie of any other form counts as none, so live() refuses it without asking the table.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{40,64}$"));
    const QByteArray token = request.cookie(Sessions::kCookie);
    return form.match(QString::fromLatin1(token)).hasMatch() ? token : QByteArray();
}
} // namespace

QByteArray Sessions::open(int userId)
{
    const QByteArray token = m_tokens.issue(userId);
    if (token.isEmpty())
        return {};
    return QByteArray(kCookie) + '=' + token + "; Path=/; Max-Age=" + QByteArray::number(kLifetimeSeconds)
        + "; HttpOnly; SameSite=Strict";
}

std::optional<Sessions::Session> Sessions::live(const Http::Request &request)
{
    const QByteArray token = tokenOf(request);
    if (token.isEmpty())
        return std::nullopt;
    const std::optional<QVariant> owner = m_tokens.ownerOf(token);
    if (!owner)
        return std::nullopt;
    // The key is the digest, so callers never receive the token itself.
    return Session{owner->toInt(), TokenTable::digest(token).toLatin1()};
}
