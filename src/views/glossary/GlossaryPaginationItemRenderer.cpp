/*
 * Runs one page cell from tap to screen change. The tap notes the old and new page, moves the
 * shared page number, swaps in an empty list and sends the request; the reply fills the shared
 * list, then pushes or pops by comparing the two pages. The page number lives in
 * KuveroModelLocator, so a change made elsewhere also updates the selected mark.
 */
#include "views/glossary/GlossaryPaginationItemRenderer.h"

#include "shell/Settle.h"
#include "shell/ViewStack.h"
#include "service/RecordMapping.h"

GlossaryPaginationItemRenderer::GlossaryPaginationItemRenderer(QObject *parent)
    : QObject(parent)
    , getRecipesByPageNumber(new ServiceRequest(this))
    , kuveroModelLocator(KuveroModelLocator::getInstance())
{
    connect(getRecipesByPageNumber, &ServiceRequest::result, this,
            &GlossaryPaginationItemRenderer::getRecipesByPageNumber_resultHandler);
    // A cell's fault is silent: the page number and the emptied list stay as the tap left them.
    connect(kuveroModelLocator, &KuveroModelLocator::glossaryPageNumberChanged, this,
            &GlossaryPaginationItemRenderer::selectedChanged);
}

void GlossaryPaginationItemRenderer::setData(const QVariant &data)
{
    if (!m_viewStack)
        m_viewStack = ViewStack::application();
    if (m_data == data)
        return;
    m_data = data;
    m_pagesLabel = data.isValid() ? data.toString() : QString();
    emit dataChanged();
    // The label decides selected() as well, so its signal must follow new data too.
    emit selectedChanged();
}

bool GlossaryPaginationItemRenderer::selected() const
{
    // toInt() gives 0 for an empty label; the first test keeps an empty cell from matching a page
    // number of 0.
    return !m_pagesLabel.isEmpty() && m_pagesLabel.toInt() == kuveroModelLocator->glossaryPageNumber();
}

void GlossaryPaginationItemRenderer::pagesLabel_clickHandler()
{
    if (Settle::busy(getRecipesByPageNumber))
        return;
    if (m_pagesLabel.isEmpty())
        return;
    // Taken before the page number moves, as the reply handler needs the page left behind: from
    // page 3, a tap on 2 pops (2 < 3), while a tap on 3 or 5 pushes.
    m_currentPageNumber = kuveroModelLocator->glossaryPageNumber();
    emit currentPageNumberChanged();
    m_tappedPage = m_pagesLabel.toInt();
    kuveroModelLocator->setGlossaryPageNumber(m_tappedPage);
    kuveroModelLocator->setGlossaryList(new ObservableList);
    getRecipesByPageNumber->send(QStringLiteral("fetch_glossaries"), {{QStringLiteral("page"), m_pagesLabel}});
}

void GlossaryPaginationItemRenderer::getRecipesByPageNumber_resultHandler(const Reply &reply)
{
    if (reply.isEmpty())
        return;
    if (reply.root(u"glossaries")) {
        ObservableList *list = kuveroModelLocator->glossaryList();
        list->clear();
        RecordMapping::appendGlossaries(reply, list);
    }
    // The move may discard the screen that holds this cell: nothing of the
    // cell is touched after it.
    ViewStack *stack = m_viewStack ? m_viewStack.data() : ViewStack::application();
    if (!stack)
        return;
    if (m_tappedPage < m_currentPageNumber)
        stack->popView(ViewStack::SlideRight);
    else
        stack->pushView(QStringLiteral("GlossaryView"), {}, ViewStack::SlideLeft);
}
