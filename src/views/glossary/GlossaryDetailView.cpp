/*
 * Copies the selected glossary entry out of the shared state object into this screen's own strings
 * when creationComplete() runs, so QML reads a snapshot that later list changes do not alter.
 */
#include "views/glossary/GlossaryDetailView.h"

#include "common/MyKuveroUrlConstant.h"
#include "service/ServiceDate.h"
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
        // The record holds a path to be joined to the base URL; an empty one stays empty, since
        // the base alone would pass for a picture address.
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

QString GlossaryDetailView::dateDisplay(const QString &createdOn)
{
    return ServiceDate::display(createdOn);
}
