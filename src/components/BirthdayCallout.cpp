#include "components/BirthdayCallout.h"

#include "model/KuveroModelLocator.h"

BirthdayCallout::BirthdayCallout(QObject *parent)
    : QObject(parent)
    , kuveroModelLocator(KuveroModelLocator::getInstance())
{
}

void BirthdayCallout::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    emit openChanged();
    if (!open)
        emit closed();
}

void BirthdayCallout::setDs(const QDate &date)
{
    if (!date.isValid())
        return;
    const QDate inside = bounded(date);
    if (m_ds == inside)
        return;
    m_ds = inside;
    emit dsChanged();
}

int BirthdayCallout::daysInMonth(int year, int month)
{
    const QDate first(year, month, 1);
    return first.isValid() ? first.daysInMonth() : 31;
}

int BirthdayCallout::monthsIn(int year) const
{
    return year >= m_maximumDate.year() ? m_maximumDate.month() : 12;
}

int BirthdayCallout::daysIn(int year, int month) const
{
    const int days = daysInMonth(year, month);
    if (year > m_maximumDate.year() || (year == m_maximumDate.year() && month >= m_maximumDate.month()))
        return qMin(days, m_maximumDate.day());
    return days;
}
