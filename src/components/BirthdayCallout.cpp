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
    if (m_ds == date)
        return;
    m_ds = date;
    emit dsChanged();
}
