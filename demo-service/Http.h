#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <optional>

// The small pieces of HTTP the service needs: a plain request/answer pair
// the handlers work on, form and multipart decoding, redaction of secrets.
namespace Http {

struct Request
{
    QByteArray method;           // "GET", "POST", ...
    QStringList segments;        // the path, split at "/" and decoded, no empty ones
    QByteArray encodedTarget;    // path and query as sent, for the log
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
    QHostAddress remote;

    // The first value of a query key, fully decoded; no value when absent.
    std::optional<QString> value(const QString &key) const;
    QString valueOr(const QString &key, const QString &fallback = {}) const;
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    QByteArray cookie(const QByteArray &name) const;
    QString path() const { return segments.join(QLatin1Char('/')); }
    // The encoded target split at its first '?': the part before it, and
    // the part after it (empty when there is none).
    QByteArray encodedPath() const;
    QByteArray encodedQuery() const;
};

struct Answer
{
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static Answer xml(const QByteArray &body);
    static Answer text(const QString &text, int status = 200); // a bare line, no terminator
    static Answer html(const QString &html, int status = 200);
    static Answer json(const QByteArray &json, int status = 200);
    static Answer image(const QByteArray &jpeg);
    static Answer redirect(const QByteArray &location);
    static Answer error(int status, const QString &message); // bare text
};

// Splits an encoded path into decoded segments. Fails (no value) on "." or
// ".." segments and on control characters, so nothing can climb out of a
// folder whatever a handler does with the names.
std::optional<QStringList> splitPath(const QByteArray &encodedPath);

// application/x-www-form-urlencoded ("+" is a blank there).
QUrlQuery parseForm(const QByteArray &body);

struct FilePart
{
    QString fileName;
    QByteArray contentType;
    QByteArray data;
};
// The part of that name in a multipart/form-data body; no value when the
// body is not multipart or holds no such part.
std::optional<FilePart> multipartFile(const QByteArray &contentType, const QByteArray &body,
                                      const QByteArray &partName);

// The target with the values of secret keys (passwords, tokens) as "***".
QByteArray redactedTarget(const QByteArray &encodedTarget);
bool isSecretKey(const QString &key);

// A numeric id: 1 to 9 decimal digits. Anything else is a bad request.
std::optional<int> parseId(const QString &text);

QString htmlEscape(const QString &text);

// Random bytes from the system generator, as URL-safe text.
QByteArray randomToken(int bytes = 32);

// True when a key or value, decoded, holds a NUL character (it would cut
// the text short for anything that reads it as a C string).
bool hasNul(const QUrlQuery &query);

} // namespace Http
