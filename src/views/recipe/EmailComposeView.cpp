#include "views/recipe/EmailComposeView.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <QRegularExpression>
#include <QUrl>

#include "platform/Platform.h"
#include "platform/UrlOpener.h"

namespace {
QString withCrLf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QString oneLine(QString text)
{
    // A subject is one header line; a pasted line break must not start another.
    static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
    return text.replace(breaks, QStringLiteral(" "));
}
QString recipientsOf(const QString &text)
{
    // A pasted line break would end the address inside the mail program and
    // start a header: each line is a recipient of its own, and no control
    // character is kept.
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    QStringList parts;
    for (QString part : text.split(breaks, Qt::SkipEmptyParts)) {
        part.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
        part = part.trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1Char(','));
}
} // namespace

EmailComposeView::EmailComposeView(QObject *parent)
    : View(parent)
    , m_recipientTi(new TextInputHint(this))
    , m_subjectTi(new TextInputHint(this))
    , m_messageTa(new TextInputHint(this))
{
}

QByteArray EmailComposeView::mailtoAddress(const QString &recipient, const QString &subject, const QString &body)
{
    // In the address part "@" and the "," between recipients keep their meaning.
    return "mailto:" + recipientsOf(recipient).toUtf8().toPercentEncoding("@,") + "?subject="
           + oneLine(subject).toUtf8().toPercentEncoding() + "&body=" + withCrLf(body).toUtf8().toPercentEncoding();
}

void EmailComposeView::sendEmailButton_clickHandler()
{
    UrlOpener *opener = Platform::urlOpener();
    if (!opener)
        return;
    const QByteArray address = mailtoAddress(m_recipientTi->text(), m_subjectTi->text(), m_messageTa->text());
    if (address == m_lastAddress && m_lastSent.isValid()
        && m_lastSent.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval())
        return;
    m_lastAddress = address;
    m_lastSent.start();
    opener->open(QUrl::fromEncoded(address, QUrl::StrictMode));
}

void EmailComposeView::faqViewBackButton_clickHandler()
{
    pop();
}
