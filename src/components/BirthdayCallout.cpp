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
    const QDate bounded = qBound(m_minimumDate, date, m_maximumDate);
    if (m_ds == bounded)
        return;
    m_ds = bounded;
    emit dsChanged();
}

int BirthdayCallout::daysInMonth(int year, int month)
{
    const QDate first(year, month, 1);
    return first.isValid() ? first.daysInMonth() : 31;
}
