/*
 * Fills the detail screen from the glossary entry at the model's current index. creationComplete()
 * copies the entry's fields once and then announces them together, and dateDisplay() turns the
 * service's date text into day, month and year through readServiceDate().
 */
#include "views/GlossaryDetailView.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "common/MyKuveroUrlConstant.h"
#include "vo/GlossaryVO.h"

GlossaryDetailView::GlossaryDetailView(QObject *parent)
    : View(parent)
{
}

void GlossaryDetailView::creationComplete()
{
    showBusy();
    // objectAt() answers nullptr outside the list: the screen then stays empty.
    const GlossaryVO *entry = kuveroModelLocator->glossaryList()
                                  ? kuveroModelLocator->glossaryList()->objectAt<GlossaryVO>(kuveroModelLocator->glossaryListIndex())
                                  : nullptr;
    m_hasEntry = entry != nullptr;
    if (entry) {
        // Without a picture this must stay an empty string; the base URL alone would look like an
        // address to load.
        m_glossaryDetailImage = entry->pictureUrl().isEmpty() ? QString() : MyKuveroUrlConstant::URL() + entry->pictureUrl();
        m_glossaryTitleLabel = entry->glossaryTitle();
        m_userName = entry->userName();
        m_dateLabel = dateDisplay(entry->createdOn());
        m_descriptionText = entry->glossaryDescription();
    }
    emit entryChanged();
    hideBusy();
}

void GlossaryDetailView::glossaryDetailPageBackButton_clickHandler()
{
    pop();
}

QDate GlossaryDetailView::readServiceDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Year, month and day lead every form the service writes; whatever
    // follows (a time, a zone) does not change the day it was written on.
    static const QRegularExpression leading(QStringLiteral("^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?!\\d)"));
    const QRegularExpressionMatch match = leading.match(trimmed);
    // For "2012-3-7 10:15" the captures are 2012, 3 and 7. Numbers that form no real day, such as
    // month 13, give an invalid QDate without trying the next format.
    if (match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QDateTime rfc = QDateTime::fromString(trimmed, Qt::RFC2822Date);
    if (rfc.isValid())
        return rfc.date();
    return {};
}

QString GlossaryDetailView::dateDisplay(const QString &createdOn)
{
    const QDate date = readServiceDate(createdOn);
    // Text in no recognised form is shown as it came, only trimmed.
    if (!date.isValid())
        return createdOn.trimmed();
    // The C locale keeps the digits the same whatever the user's language: 7 March 2012 reads
    // 07/03/2012.
    return QLocale::c().toString(date, QStringLiteral("dd/MM/yyyy"));
}
