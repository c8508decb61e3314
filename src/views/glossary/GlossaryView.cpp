/*
 * Pages through the glossary and opens its entries. Each paging handler first checks that no
 * request is busy and that its direction is open, then moves the shared page number and calls
 * serviceCall(), which reads the page from there; the reply refills the shared list. Swipes go
 * through the same button handlers and so obey the same checks. Selecting a row stores its index
 * in the state object before the detail screen is pushed.
 */
#include "views/glossary/GlossaryView.h"

#include <QtMath>

#include "components/AlertPopUp.h"
#include "shell/Settle.h"
#include "service/RecordMapping.h"

GlossaryView::GlossaryView(QObject *parent)
    : View(parent)
    , getNextGlossaries(new ServiceRequest(this))
{
    connect(getNextGlossaries, &ServiceRequest::result, this, &GlossaryView::getNextGlossaries_resultHandler);
    connect(getNextGlossaries, &ServiceRequest::fault, this, &GlossaryView::getNextGlossaries_faultHandler);
    connect(kuveroModelLocator, &KuveroModelLocator::glossaryPageNumberChanged, this, &GlossaryView::pageChanged);
    connect(kuveroModelLocator, &KuveroModelLocator::glossaryPaginationChanged, this, &GlossaryView::pageChanged);
}

QString GlossaryView::pageIndexlabel() const
{
    const int page = kuveroModelLocator->glossaryPageNumber();
    const int pages = kuveroModelLocator->glossaryPagination();
    // Without a page count (the start-up request failed) only the page is known.
    if (pages <= 0)
        return QString::number(page);
    return tr("%1 / %2").arg(page).arg(pages);
}

bool GlossaryView::canPageBack() const
{
    return kuveroModelLocator->glossaryPageNumber() != 1;
}

bool GlossaryView::canPageForward() const
{
    return kuveroModelLocator->glossaryPageNumber() != kuveroModelLocator->glossaryPagination();
}

void GlossaryView::setSelectedIndex(int index)
{
    // Setting the index already held does nothing, so the same row opens again through this setter
    // only after another value, such as -1, has come between.
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
    glossaryDisplayList_changeHandler();
}

void GlossaryView::glossaryDisplayList_changeHandler()
{
    if (m_selectedIndex < 0)
        return;
    // Must precede the push: the detail screen looks its entry up by this index when it is
    // created.
    kuveroModelLocator->setGlossaryListIndex(m_selectedIndex);
    push(QStringLiteral("GlossaryDetailView"));
}

void GlossaryView::first_clickHandler()
{
    if (Settle::busy(getNextGlossaries) || !canPageBack())
        return;
    showBusy();
    // serviceCall() sends whatever page the state object holds, so the number has to move first.
    kuveroModelLocator->setGlossaryPageNumber(1);
    // The entries on show stay until the reply replaces them.
    serviceCall();
}

void GlossaryView::bk_clickHandler()
{
    if (Settle::busy(getNextGlossaries) || !canPageBack())
        return;
    stepBack();
}

void GlossaryView::nxt_clickHandler()
{
    if (Settle::busy(getNextGlossaries) || !canPageForward())
        return;
    stepForward();
}

void GlossaryView::last_clickHandler()
{
    if (Settle::busy(getNextGlossaries) || !canPageForward())
        return;
    showBusy();
    kuveroModelLocator->setGlossaryPageNumber(kuveroModelLocator->glossaryPagination());
    // Unlike first_clickHandler(), this empties the screen at once: the list is replaced before
    // the reply arrives.
    kuveroModelLocator->setGlossaryList(new ObservableList);
    serviceCall();
}

void GlossaryView::stepBack()
{
    showBusy();
    kuveroModelLocator->setGlossaryList(new ObservableList);
    kuveroModelLocator->setGlossaryPageNumber(kuveroModelLocator->glossaryPageNumber() - 1);
    serviceCall();
}

void GlossaryView::stepForward()
{
    showBusy();
    kuveroModelLocator->setGlossaryList(new ObservableList);
    kuveroModelLocator->setGlossaryPageNumber(kuveroModelLocator->glossaryPageNumber() + 1);
    serviceCall();
}

// A travel of exactly 60 is enough, but it must exceed twice the vertical part: (-80, 30) is Left
// as 80 > 60, while (-80, 40) is None as 80 is not above 80.
GlossaryView::Swipe GlossaryView::classifySwipe(qreal dx, qreal dy)
{
    // A swipe is a clearly horizontal travel; anything else is a scroll or a tap.
    if (qAbs(dx) < kSwipeMinTravel || qAbs(dx) <= 2 * qAbs(dy))
        return Swipe::None;
    return dx < 0 ? Swipe::Left : Swipe::Right;
}

void GlossaryView::swipe_handler(qreal dx, qreal dy)
{
    switch (classifySwipe(dx, dy)) {
    case Swipe::Left:
        nxt_clickHandler();
        break;
    case Swipe::Right:
        bk_clickHandler();
        break;
    case Swipe::None:
        break;
    }
}

void GlossaryView::glossaryPageBackButton_clickHandler()
{
    popToFirst();
}

void GlossaryView::serviceCall()
{
    getNextGlossaries->send(QStringLiteral("fetch_glossaries"),
                            {{QStringLiteral("page"), QString::number(kuveroModelLocator->glossaryPageNumber())}});
}

void GlossaryView::getNextGlossaries_resultHandler(const Reply &reply)
{
    // Nothing to show: the request is over all the same, so the spinner goes.
    if (!reply.root(u"glossaries")) {
        hideBusy();
        return;
    }
    // The list the field holds now: a later page move may have replaced it.
    ObservableList *list = kuveroModelLocator->glossaryList();
    // first_clickHandler() leaves the old entries in place, so without this the new page would be
    // appended after them.
    list->clear();
    RecordMapping::appendGlossaries(reply, list);
    hideBusy();
}

void GlossaryView::getNextGlossaries_faultHandler()
{
    (new AlertPopUp)->show(tr("Error sending request, please check your internet connection!"));
    hideBusy();
}
