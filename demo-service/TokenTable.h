#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

#include "Catalogue.h"

// Random tokens kept only as their SHA-256 digests, each with its owner and
// an expiry, in one table of the catalogue (hash, owner column, expires).
class TokenTable
{
public:
    // The names go into the SQL as given: pass only constants of the code.
    TokenTable(Catalogue &catalogue, const char *table, const char *ownerColumn, qint64 lifetimeSeconds);

    // A new token for the owner (expired rows go first); empty when it could not be kept.
    QByteArray issue(const QVariant &owner);
    // The owner of a live token.
    std::optional<QVariant> ownerOf(const QByteArray &token);
    void revoke(const QByteArray &token);

    // What a token is kept as: its SHA-256 digest in hex.
    static QString digest(const QByteArray &token);

private:
    Catalogue &m_catalogue;
    const QString m_purge, m_insert, m_owner, m_revoke;
    const qint64 m_lifetime;
};
