/*
 * Sends GET requests and turns each finished reply into one signal. send() builds the address,
 * adds the kept headers, lists the reply as pending and attaches a body reader; finish() takes the
 * reply off the list and emits either fault() or the decoded result(). A tally shared by all
 * instances counts the sends and how they ended.
 */
#include "service/ServiceRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include "common/MyKuveroUrlConstant.h"
#include "service/Network.h"

ServiceRequest::ServiceRequest(QObject *parent)
    : QObject(parent)
{
}

namespace {
ServiceRequest::Tally s_tally;
} // namespace

QString ServiceRequest::refusalWords(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // No answer gives status 0, which this range also turns away.
    if (status < 400 || status > 499)
        return {};
    const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray().toLower();
    // A prefix match, so a type with a charset after it still passes.
    if (!type.startsWith("text/plain"))
        return {};
    const Network::BodyReader *body = Network::BodyReader::of(reply); // it has taken the bytes
    QString text = QString::fromUtf8(body ? body->body().left(2048) : reply->read(2048));
    // No control characters, and none that turn the direction of what follows.
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (c.category() == QChar::Other_Control || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
            || (u >= 0x2066 && u <= 0x2069))
            c = QLatin1Char(' ');
    }
    // Runs after the replacement above, so the blanks put in there collapse too.
    text = text.simplified();
    constexpr int kMaxShown = 300;
    // A text of 301 characters becomes 299 and an ellipsis, exactly 300.
    if (text.size() > kMaxShown)
        text = text.left(kMaxShown - 1) + QChar(0x2026);
    return text;
}

ServiceRequest::Tally ServiceRequest::tally()
{
    return s_tally;
}

ServiceRequest::~ServiceRequest()
{
    // A screen that is gone takes its requests with it: no late callbacks.
    s_tally.dropped += quint64(m_pending.size());
    for (QNetworkReply *reply : std::as_const(m_pending)) {
        // Disconnect first: abort() emits finished, which would otherwise run finish() on an
        // object being destroyed and change the list under this loop.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QByteArray ServiceRequest::percentEncode(const QString &value)
{
    // QByteArray::toPercentEncoding leaves exactly A-Z a-z 0-9 - . _ ~ alone.
    return value.toUtf8().toPercentEncoding();
}

QByteArray ServiceRequest::address(const QString &endpoint, const Query &query)
{
    QByteArray out = MyKuveroUrlConstant::URL().toUtf8() + endpoint.toUtf8();
    if (query.isEmpty())
        return out;
    out += '?';
    bool first = true;
    // The separator is written before the empty pair is skipped, so ("", "") then ("a", "1 2")
    // gives "?&a=1%202".
    for (const auto &[key, value] : query) {
        if (!first)
            out += '&';
        first = false;
        if (key.isEmpty() && value.isEmpty())
            continue;
        out += percentEncode(key) + '=' + percentEncode(value);
    }
    return out;
}

void ServiceRequest::setRawHeader(const QByteArray &name, const QByteArray &value)
{
    // Names match in any case, so setting a header again replaces it; with an empty value, only
    // this removal happens.
    m_headers.removeIf([&](const auto &header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
    if (!value.isEmpty())
        m_headers.append({name, value});
}

namespace {
quint64 s_lastSerial = 0;

const char *const kSerial = "serviceRequestSerial";
} // namespace

quint64 ServiceRequest::send(const QString &endpoint, const Query &query)
{
    const quint64 serial = ++s_lastSerial;
    ++s_tally.sent;
    m_lastAddress = address(endpoint, query);
    QNetworkRequest request = Network::serviceRequest(QUrl::fromEncoded(m_lastAddress, QUrl::StrictMode));
    for (const auto &[name, value] : std::as_const(m_headers))
        request.setRawHeader(name, value);
    QNetworkReply *reply = Network::manager()->get(request);
    m_pending.append(reply);
    // The reply carries its own serial, since replies may finish in another order than they were
    // sent.
    reply->setProperty(kSerial, serial);
    new Network::BodyReader(reply); // the body as it arrives, within the size cap
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    return serial;
}

void ServiceRequest::finish(QNetworkReply *reply)
{
    // Off the list before any signal, so a handler that deletes this object does not get the reply
    // aborted or also counted as dropped.
    m_pending.removeOne(reply);
    reply->deleteLater();
    m_replySerial = reply->property(kSerial).toULongLong();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const Network::BodyReader *body = Network::BodyReader::of(reply);
    if (!body->succeeded()) {
        ++s_tally.faults;
        m_faultStatus = status;
        m_refusalText = refusalWords(reply);
        // A fault() handler may delete this object; the guard keeps the reset below from touching
        // freed members.
        const QPointer<ServiceRequest> self(this);
        emit fault();
        if (self) {
            m_faultStatus = 0;
            m_refusalText.clear();
        }
        return;
    }
    ++s_tally.results;
    // Nothing touches the object after this emit, so a handler may delete it.
    emit result(Reply::decode(body->body()));
}
