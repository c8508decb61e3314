/*
 * Turns a tap on a page number into a request for that page and fills the shared list from the
 * reply. The tap records the active view and the old page, and the reply handlers use them to
 * decide whether the screen changes and which way. Page, records and request serials are reached
 * through RecipePages, so they are shared with the paged screens.
 */
#include "views/browsing/PageNumberCell.h"

#include "components/AlertPopUp.h"
#include "shell/Settle.h"
#include "shell/View.h"

PageNumberCell::PageNumberCell(RecipePages::Kind kind, QObject *parent)
    : QObject(parent)
    , m_pages(kind)
    , getRecipesByPageNumber(new ServiceRequest(this))
{
    connect(getRecipesByPageNumber, &ServiceRequest::result, this,
            &PageNumberCell::getRecipesByPageNumber_resultHandler);
    connect(getRecipesByPageNumber, &ServiceRequest::fault, this,
            &PageNumberCell::getRecipesByPageNumber_faultHandler);
    m_pages.watch(this, [this] { emit currentChanged(); }, [] {});
}

void PageNumberCell::setData(const QVariant &data)
{
    if (!m_viewStack)
        m_viewStack = ViewStack::application();
    m_data = data;
    m_pagesLabel = data.isValid() && !data.isNull() ? data.toString() : QString();
    emit dataChanged();
    emit currentChanged();
}

bool PageNumberCell::isCurrent() const
{
    // A cell without a label is never current, whatever number an empty text would convert to.
    return !m_pagesLabel.isEmpty() && ReplyNode::toInteger(m_pagesLabel) == m_pages.page();
}

void PageNumberCell::pagesLabel_clickHandler()
{
    if (Settle::busy(getRecipesByPageNumber))
        return;
    if (m_pagesLabel.isEmpty())
        return;
    m_tappedOn = m_viewStack ? m_viewStack->activeView() : nullptr;
    // Read before setPage() overwrites it, since the reply compares the tapped number with this
    // old page.
    m_currentPageNumber = m_pages.page();
    m_tappedNumber = ReplyNode::toInteger(m_pagesLabel);
    m_pages.setPage(m_tappedNumber);
    m_pages.replaceRecords();
    m_pages.send(getRecipesByPageNumber, m_pagesLabel);
}

bool PageNumberCell::tappedScreenOnTop() const
{
    return m_viewStack && m_tappedOn && m_viewStack->activeView() == m_tappedOn;
}

void PageNumberCell::getRecipesByPageNumber_resultHandler(const Reply &reply)
{
    if (!m_pages.settle(getRecipesByPageNumber->replySerial()))
        return;
    if (reply.isEmpty())
        return;
    RecordMapping::appendRecipes(reply, m_pages.records(), m_pages.cellReading());
    // With page 3 current at the tap, 5 moves forward and 2 backward; 3 itself passes the >= test
    // and counts as forward.
    if (tappedScreenOnTop())
        m_pages.changeScreen(m_viewStack, m_tappedNumber >= m_currentPageNumber);
}

void PageNumberCell::getRecipesByPageNumber_faultHandler()
{
    // The page number already moved and the list is empty: say why.
    if (!m_pages.settle(getRecipesByPageNumber->replySerial()))
        return;
    if (tappedScreenOnTop())
        (new AlertPopUp)->show(tr("Error Retrieving Data! Please check your internet connection"));
}
