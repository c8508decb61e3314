#include "TokenTable.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSqlQuery>

#include "Http.h"

TokenTable::TokenTable(Catalogue &catalogue, const char *table, const char *ownerColumn, qint64 lifetimeSeconds)
    : m_catalogue(catalogue)
    , m_purge(QStringLiteral("DELETE FROM %1 WHERE expires < ?").arg(QLatin1String(table)))
    , m_insert(QStringLiteral("INSERT INTO %1 (hash, %2, expires) VALUES (?, ?, ?)")
                   .arg(QLatin1String(table), QLatin1String(ownerColumn)))
    , m_owner(QStringLiteral("SELECT %2 FROM %1 WHERE hash = ? AND expires > ?")
                  .arg(QLatin1String(table), QLatin1String(ownerColumn)))
    , m_revoke(QStringLiteral("DELETE FROM %1 WHERE hash = ?").arg(QLatin1String(table)))
    , m_lifetime(lifetimeSeconds)
{
}

QString TokenTable::digest(const QByteArray &token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex());
}

QByteArray TokenTable::issue(const QVariant &owner)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QSqlQuery purge(m_catalogue.db());
    purge.prepare(m_purge);
    purge.addBindValue(now);
    purge.exec();

    const QByteArray token = Http::randomToken(32);
    QSqlQuery insert(m_catalogue.db());
    insert.prepare(m_insert);
    insert.addBindValue(digest(token));
    insert.addBindValue(owner);
    insert.addBindValue(now + m_lifetime);
    return insert.exec() ? token : QByteArray();
}

std::optional<QVariant> TokenTable::ownerOf(const QByteArray &token)
{
    QSqlQuery query(m_catalogue.db());
    query.prepare(m_owner);
    query.addBindValue(digest(token));
    query.addBindValue(QDateTime::currentSecsSinceEpoch());
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0);
}

void TokenTable::revoke(const QByteArray &token)
{
    QSqlQuery query(m_catalogue.db());
    query.prepare(m_revoke);
    query.addBindValue(digest(token));
    query.exec();
}
