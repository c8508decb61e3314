/*
 * Sends a search by name and turns its reply into shared state and a results screen. start() shows
 * the spinner and records the serial in the slot that page moves of the results also use, so a
 * later request of either sort outdates the search. Both handlers check that serial and the
 * asker's screen before they act, and both finish in endBusy().
 */
#include "views/browsing/RecipeSearch.h"

#include "components/AlertPopUp.h"
#include "model/KuveroModelLocator.h"
#include "shell/ViewStack.h"
#include "service/RecordMapping.h"
#include "views/browsing/NewestReply.h"

RecipeSearch::RecipeSearch(QObject *parent, Busy busy, OnScreen onScreen)
    : QObject(parent)
    , searchKuveroService(new ServiceRequest(this))
    , m_busy(std::move(busy))
    , m_onScreen(std::move(onScreen))
{
    connect(searchKuveroService, &ServiceRequest::result, this, &RecipeSearch::searchKuveroService_resultHandler);
    connect(searchKuveroService, &ServiceRequest::fault, this, &RecipeSearch::searchKuveroService_faultHandler);
}

void RecipeSearch::start(const QString &name)
{
    m_busy(true);
    const quint64 serial = searchKuveroService->send(QStringLiteral("search_recipe"), {{QStringLiteral("name"), name}});
    NewestReply::sent(NewestReply::List::SearchResults, serial);
}

void RecipeSearch::readReply(const Reply &reply, KuveroModelLocator *locator, ViewStack *stack)
{
    // Emptied before the reply is examined, so a search without a match leaves both lists empty
    // too.
    locator->searchedKuveroArray()->clear();
    locator->searchRecipePaginationArray()->clear();
    // Returning here keeps the asker's screen in place, with the message over it.
    if (reply.isText(u"No recipe found")) {
        (new AlertPopUp)->show(tr("No Kuvero with this name exists!"));
        return;
    }
    const ReplyNode recipes = reply.root(u"recipes");
    if (!recipes)
        return;
    if (const int pages = RecordMapping::totalPages(recipes))
        locator->setSearchRecipePagination(pages);
    RecordMapping::appendRecipes(reply, locator->searchedKuveroArray());
    // Built from the stored page count, so it has to follow setSearchRecipePagination().
    RecordMapping::appendPageNumbers(locator->searchRecipePaginationArray(), locator->searchRecipePagination());
    locator->setSearchRecipePageNumber(1);
    // Pushed last, when the lists, the page count and page 1 are already in place for the new
    // screen.
    if (stack)
        stack->pushView(QStringLiteral("SearchResultView"));
}

void RecipeSearch::searchKuveroService_resultHandler(const Reply &reply)
{
    const bool newest = NewestReply::isNewest(NewestReply::List::SearchResults, searchKuveroService->replySerial());
    // An empty reply reads nothing; it only ends the spinner.
    if (newest && !reply.isEmpty() && m_onScreen())
        readReply(reply, KuveroModelLocator::getInstance(), m_viewStack);
    endBusy(newest);
}

void RecipeSearch::searchKuveroService_faultHandler()
{
    const bool newest = NewestReply::isNewest(NewestReply::List::SearchResults, searchKuveroService->replySerial());
    if (newest && m_onScreen())
        (new AlertPopUp)->show(tr("Error Retrieving Data! Please check your internet connection"));
    endBusy(newest);
}

// With two searches out, the first reply is not the newest and one is still pending, so the
// spinner stays until the second. If a page request or another asker has taken the slot, no reply
// here is the newest, and the pending count reaching 0 ends it.
void RecipeSearch::endBusy(bool newest)
{
    // An older search still running keeps the spinner turning; the newest
    // one ends it.
    if (newest || searchKuveroService->pendingCount() == 0)
        m_busy(false);
}
