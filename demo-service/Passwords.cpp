/*
 * Turns a password into a salted PBKDF2 digest string and checks a password against one. digest()
 * writes scheme, iterations, salt and key separated by "$"; matches() reads them back and derives
 * the key again.
 */
#include "Passwords.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace Passwords {

namespace {
// Chosen so that a sign-in costs a few tens of milliseconds here.
constexpr int kIterations = 25000;
// Changing this makes stored digests fail, since matches() demands this exact key length.
constexpr int kKeyBytes = 32;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, kKeyBytes);
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Collects differences without stopping early, so the time taken does not show where the first
    // one is.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

QString digest(const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()))
        .arg(QString::fromLatin1(derive(password, salt, kIterations).toBase64()));
}

bool matches(const QString &password, const QString &storedDigest)
{
    const QStringList parts = storedDigest.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != u"pbkdf2-sha256")
        return false;
    bool ok = false;
    // Uses the stored count, not kIterations, so digests made with another count still match. The
    // upper bound limits the work one digest can demand.
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > 10'000'000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || key.size() != kKeyBytes)
        return false;
    return sameBytes(derive(password, salt, iterations), key);
}

} // namespace Passwords
