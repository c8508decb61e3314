#pragma once

#include <QDate>
#include <QString>

// The service's dates as every screen shows them.
namespace ServiceDate {
// The calendar date the text names, as written (no time-zone shift):
// "2011-01-05", "2011-01-05T10:20:30Z", "2011-01-05 10:20:30 +0800",
// "2011/01/05", "2011-1-5" or an RFC 2822 date. Invalid when there is none.
QDate read(const QString &text);
// The date as a screen shows it ("05/01/2011"); a text that holds no
// readable date is shown as it came, without surrounding blanks.
QString display(const QString &text);
} // namespace ServiceDate
