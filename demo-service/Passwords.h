#pragma once

#include <QString>

// Salted PBKDF2-HMAC-SHA256 digests, written as
// "pbkdf2-sha256$<iterations>$<salt>$<key>" (base64), so the cost can be
// raised later without breaking stored accounts.
namespace Passwords {

QString digest(const QString &password);
bool matches(const QString &password, const QString &storedDigest);

// A stored digest that no password matches: an account that cannot sign in
// with a password (seeded authors, members who came through the social network).
inline QString locked() { return QStringLiteral("!"); }

} // namespace Passwords
