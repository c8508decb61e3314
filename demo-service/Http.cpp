/*
 * Turns raw request bytes into decoded values and wraps finished bodies as answers. No function
 * here keeps changing state between calls, and absent or refused input comes back as an empty
 * value or std::nullopt. Request keeps its target encoded and cuts path or query from it on
 * demand. splitPath(), parseForm() and redactedTarget() look for separators in the bytes as sent
 * and decode afterwards, so an encoded "&" or "+" stays part of its value.
 */
#include "Http.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

namespace Http {

std::optional<QString> Request::value(const QString &key) const
{
    if (!query.hasQueryItem(key))
        return std::nullopt;
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

// The fallback stands in only for an absent key: "?page=" gives an empty string, not the fallback.
QString Request::valueOr(const QString &key, const QString &fallback) const
{
    return value(key).value_or(fallback);
}

QByteArray Request::cookie(const QByteArray &name) const
{
    const QList<QByteArray> pairs = header("cookie").split(';');
    for (const QByteArray &pair : pairs) {
        const QByteArray trimmed = pair.trimmed();
        const int eq = trimmed.indexOf('=');
        // Pairs with no name or no "=" are skipped. The name is compared case-sensitively, the
        // first match wins, and later "=" signs stay in the value: "sid=a=b" gives "a=b".
        if (eq > 0 && trimmed.left(eq) == name)
            return trimmed.mid(eq + 1);
    }
    return {};
}

QByteArray Request::encodedPath() const
{
    const qsizetype q = encodedTarget.indexOf('?');
    return q < 0 ? encodedTarget : encodedTarget.left(q);
}

QByteArray Request::encodedQuery() const
{
    const qsizetype q = encodedTarget.indexOf('?');
    return q < 0 ? QByteArray() : encodedTarget.mid(q + 1);
}

Answer Answer::xml(const QByteArray &body)
{
    return {200, "application/xml; charset=utf-8", body, {}};
}

Answer Answer::text(const QString &text, int status)
{
    return {status, "text/plain; charset=utf-8", text.toUtf8(), {}};
}

Answer Answer::html(const QString &html, int status)
{
    return {status, "text/html; charset=utf-8", html.toUtf8(), {}};
}

Answer Answer::json(const QByteArray &json, int status)
{
    return {status, "application/json", json, {}};
}

Answer Answer::image(const QByteArray &jpeg)
{
    return {200, "image/jpeg", jpeg, {{"Cache-Control", "max-age=86400"}}};
}

Answer Answer::redirect(const QByteArray &location)
{
    return {302, "text/plain; charset=utf-8", QByteArray(), {{"Location", location}}};
}

Answer Answer::error(int status, const QString &message)
{
    return text(message, status);
}

std::optional<QStringList> splitPath(const QByteArray &encodedPath)
{
    QStringList segments;
    // The leading slash yields an empty first piece, so "/" alone gives an empty list and not a
    // failure.
    for (const QByteArray &raw : encodedPath.split('/')) {
        if (raw.isEmpty())
            continue; // "a//b" reads as "a/b"
        const QString segment = QUrl::fromPercentEncoding(raw);
        // The test runs on the decoded text, so "%2e%2e" is refused just like "..".
        if (segment == u"." || segment == u"..")
            return std::nullopt;
        for (QChar c : segment) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return std::nullopt;
        }
        segments.append(segment);
    }
    return segments;
}

QUrlQuery parseForm(const QByteArray &body)
{
    QByteArray plain = body;
    // QUrlQuery leaves "+" alone, so it is replaced first. A real plus arrives as "%2B" and is
    // untouched here; replacing after decoding would turn it into a blank too.
    plain.replace('+', ' ');
    QUrlQuery query;
    query.setQuery(QString::fromUtf8(plain));
    return query;
}

namespace {
// The name must be passed in lower case, since only the header's side is lowered. The value keeps
// its case and loses one surrounding pair of quotes.
QByteArray headerParam(const QByteArray &header, const QByteArray &name)
{
    for (const QByteArray &piece : header.split(';')) {
        const QByteArray p = piece.trimmed();
        const int eq = p.indexOf('=');
        if (eq <= 0 || p.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray value = p.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}
} // namespace

std::optional<FilePart> multipartFile(const QByteArray &contentType, const QByteArray &body,
                                      const QByteArray &partName)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return std::nullopt;
    const QByteArray boundary = headerParam(contentType, "boundary");
    if (boundary.isEmpty() || boundary.size() > 200)
        return std::nullopt;
    const QByteArray delimiter = "--" + boundary;

    qsizetype pos = body.indexOf(delimiter);
    // At the top of each pass pos stands on a delimiter.
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break; // the closing delimiter
        if (body.mid(pos, 2) == "\r\n")
            pos += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        if (headersEnd < 0)
            break;
        // The CRLF before a delimiter belongs to the delimiter, not to the data. With headersEnd
        // at 100 and next at 150, the data starts at 104 and is 46 bytes long. A part with no
        // delimiter after it is not returned, so a body cut short gives no file.
        const qsizetype next = body.indexOf("\r\n" + delimiter, headersEnd + 4);
        if (next < 0)
            break;
        QByteArray disposition, type;
        for (const QByteArray &line : body.mid(pos, headersEnd - pos).split('\n')) {
            const QByteArray l = line.trimmed();
            const int colon = l.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = l.left(colon).trimmed().toLower();
            if (name == "content-disposition")
                disposition = l.mid(colon + 1).trimmed();
            else if (name == "content-type")
                type = l.mid(colon + 1).trimmed();
        }
        if (headerParam(disposition, "name") == partName) {
            FilePart part;
            part.fileName = QString::fromUtf8(headerParam(disposition, "filename"));
            part.contentType = type;
            part.data = body.mid(headersEnd + 4, next - (headersEnd + 4));
            return part;
        }
        // Skips the CRLF, so that pos is on the "--" of the next delimiter again.
        pos = next + 2;
    }
    return std::nullopt;
}

bool isSecretKey(const QString &key)
{
    // "token" and "secret" match anywhere in a key, as in "csrf_token", but "code" must be the
    // whole key, so "postcode" stays readable.
    const QString k = key.toLower();
    return k == u"password" || k == u"password_confirmation" || k.contains(u"token")
        || k.contains(u"secret") || k == u"code";
}

QByteArray redactedTarget(const QByteArray &encodedTarget)
{
    const qsizetype q = encodedTarget.indexOf('?');
    if (q < 0)
        return encodedTarget;
    QList<QByteArray> pairs = encodedTarget.mid(q + 1).split('&');
    for (QByteArray &pair : pairs) {
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        // The key is decoded only for the test, so "pass%77ord" is caught as well, while the
        // result shows it as sent: "/a?x=1&token=abc" becomes "/a?x=1&token=***".
        if (isSecretKey(QUrl::fromPercentEncoding(QByteArray(key).replace('+', ' '))))
            pair = key + "=***";
    }
    return encodedTarget.left(q + 1) + pairs.join('&');
}

std::optional<int> parseId(const QString &text)
{
    // Nine digits reach at most 999999999, below the int limit of 2147483647, so toInt() cannot
    // overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

QString htmlEscape(const QString &text)
{
    QString out = text.toHtmlEscaped();
    // toHtmlEscaped() leaves the single quote alone. It is replaced last, because escaping
    // afterwards would turn the "&" of "&#39;" into "&amp;".
    out.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return out;
}

QByteArray randomToken(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    // The text is longer than the byte count: 32 bytes give 43 characters once the single "=" of
    // padding is left out.
    return raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool hasNul(const QUrlQuery &query)
{
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key.contains(QChar(0)) || value.contains(QChar(0)))
            return true;
    }
    return false;
}

} // namespace Http
