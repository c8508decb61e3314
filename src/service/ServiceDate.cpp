#include "service/ServiceDate.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

QDate ServiceDate::read(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Year, month and day lead every form the service writes; whatever
    // follows (a time, a zone) does not change the day it was written on.
    static const QRegularExpression leading(QStringLiteral("^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?!\\d)"));
    const QRegularExpressionMatch match = leading.match(trimmed);
    if (match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QDateTime rfc = QDateTime::fromString(trimmed, Qt::RFC2822Date);
    if (rfc.isValid())
        return rfc.date();
    return {};
}

QString ServiceDate::display(const QString &text)
{
    const QDate date = read(text);
    if (!date.isValid())
        return text.trimmed();
    return QLocale::c().toString(date, QStringLiteral("dd/MM/yyyy"));
}
