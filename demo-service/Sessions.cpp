#include "Sessions.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {
QString digestOf(const QByteArray &token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex());
}

QByteArray tokenOf(const Http::Request &request)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{40,64}$"));
    const QByteArray token = request.cookie(Sessions::kCookie);
    return form.match(QString::fromLatin1(token)).hasMatch() ? token : QByteArray();
}
} // namespace

QByteArray Sessions::open(int userId)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QSqlQuery purge(m_catalogue.db());
    purge.prepare(QStringLiteral("DELETE FROM sessions WHERE expires < ?"));
    purge.addBindValue(now);
    purge.exec();

    const QByteArray token = Http::randomToken(32);
    QSqlQuery insert(m_catalogue.db());
    insert.prepare(QStringLiteral("INSERT INTO sessions (hash, user_id, expires) VALUES (?, ?, ?)"));
    insert.addBindValue(digestOf(token));
    insert.addBindValue(userId);
    insert.addBindValue(now + kLifetimeSeconds);
    if (!insert.exec())
        return {};
    return QByteArray(kCookie) + '=' + token + "; Path=/; Max-Age=" + QByteArray::number(kLifetimeSeconds)
        + "; HttpOnly; SameSite=Strict";
}

std::optional<int> Sessions::memberOf(const Http::Request &request)
{
    const QByteArray token = tokenOf(request);
    if (token.isEmpty())
        return std::nullopt;
    QSqlQuery query(m_catalogue.db());
    query.prepare(QStringLiteral("SELECT user_id FROM sessions WHERE hash = ? AND expires > ?"));
    query.addBindValue(digestOf(token));
    query.addBindValue(QDateTime::currentSecsSinceEpoch());
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

QByteArray Sessions::sessionKey(const Http::Request &request)
{
    if (!memberOf(request))
        return {};
    return digestOf(tokenOf(request)).toLatin1();
}
