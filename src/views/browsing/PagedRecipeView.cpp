/*
 * Carries a page move from the tap to the new screen. Each handler gives move() its test, target
 * page and direction; move() replaces the list, sets the page and sends the request, and the reply
 * fills the list and changes the screen. Changes of the shared state are passed on to the layout
 * only while m_following is set, which followWhileOnTop() keeps in step with the view stack.
 */
#include "views/browsing/PagedRecipeView.h"

#include "components/AlertPopUp.h"
#include "shell/Settle.h"

PagedRecipeView::PagedRecipeView(RecipePages::Kind kind, QObject *parent)
    : View(parent)
    , m_pages(kind)
    , getNextRecipes(new ServiceRequest(this))
{
    connect(getNextRecipes, &ServiceRequest::result, this, &PagedRecipeView::getNextRecipes_resultHandler);
    connect(getNextRecipes, &ServiceRequest::fault, this, &PagedRecipeView::getNextRecipes_faultHandler);
    m_pages.watch(
        this,
        [this] {
            // A covered copy stays silent here; followWhileOnTop() emits both signals when it is
            // on top again, so it catches up then.
            if (m_following)
                emit pagingChanged();
        },
        [this] {
            if (m_following)
                emit listsChanged();
        });
}

void PagedRecipeView::creationComplete()
{
    View::creationComplete();
    connect(viewStack(), &ViewStack::activeViewChanged, this, &PagedRecipeView::followWhileOnTop);
    connect(viewStack(), &ViewStack::transitionRunningChanged, this, &PagedRecipeView::followWhileOnTop);
}

void PagedRecipeView::followWhileOnTop()
{
    // A screen sliding out stays as it was until the slide has ended.
    const bool following = isOnTop() || (m_following && viewStack()->transitionRunning());
    // Two stack signals lead here, so calls that change nothing must not make the layout read its
    // lists again.
    if (following == m_following)
        return;
    m_following = following;
    View *cover = following ? nullptr : viewStack()->activeView();
    // The layout goes only under a screen of the same kind, that is a later page; under a screen
    // of another kind it is kept for the way back.
    m_layoutDropped = cover && cover->kind() == kind();
    emit listsChanged();
    emit pagingChanged();
}

QString PagedRecipeView::pageIndexlabel() const
{
    if (pageCount() < 1)
        return QString();
    return tr("%1 / %2").arg(pageNumber()).arg(pageCount());
}

// The tests are inequalities, against 1 and against the page count.
void PagedRecipeView::first_clickHandler()
{
    move(m_pages.page() != 1, 1, 0);
}

void PagedRecipeView::bck_clickHandler()
{
    move(m_pages.page() != 1, m_pages.page() - 1, 0);
}

void PagedRecipeView::swipeRight_handler()
{
    move(m_pages.page() != 1, m_pages.page() - 1, 0);
}

void PagedRecipeView::nxt_clickHandler()
{
    // On page 2 of 5 this asks for page 3; on page 5 of 5 the test is false and nothing is sent.
    move(m_pages.page() != m_pages.count(), m_pages.page() + 1, 1);
}

void PagedRecipeView::last_clickHandler()
{
    move(m_pages.page() != m_pages.count(), m_pages.count(), 1);
}

void PagedRecipeView::swipeLeft_handler()
{
    move(m_pages.page() != m_pages.count(), m_pages.page() + 1, 1);
}

void PagedRecipeView::move(bool acts, int page, int direction)
{
    // Both tests come before any change, so a refused move leaves the page, the list and the
    // direction as they were.
    if (Settle::busy(getNextRecipes))
        return;
    if (!acts)
        return;
    m_transitionDirection = direction;
    showBusy();
    m_pages.replaceRecords();
    // Must precede serviceCall(), which reads the page to ask for from the shared state.
    m_pages.setPage(page);
    serviceCall();
}

void PagedRecipeView::serviceCall()
{
    m_pages.send(getNextRecipes, QString::number(m_pages.page()));
}

void PagedRecipeView::getNextRecipes_resultHandler(const Reply &reply)
{
    // Only the newest page request fills the list; a screen that is covered
    // (a kept-alive catalogue screen) takes its page but changes no screen.
    const bool newest = m_pages.settle(getNextRecipes->replySerial());
    if (newest && !reply.isEmpty()) {
        RecordMapping::appendRecipes(reply, m_pages.records());
        if (isOnTop())
            m_pages.changeScreen(viewStack(), m_transitionDirection == 1);
    }
    // A reply that is not the newest leaves the spinner to the requests still pending, unless none
    // is left to end it.
    if (newest || getNextRecipes->pendingCount() == 0)
        hideBusy();
}

void PagedRecipeView::getNextRecipes_faultHandler()
{
    const bool newest = m_pages.settle(getNextRecipes->replySerial());
    if (newest && isOnTop())
        (new AlertPopUp)->show(tr("Error Retrieving Data! Please check your internet connection"));
    if (newest || getNextRecipes->pendingCount() == 0)
        hideBusy();
}

void PagedRecipeView::list_clickHandler(int index)
{
    listTap([&] { openRecipe(index); });
}
