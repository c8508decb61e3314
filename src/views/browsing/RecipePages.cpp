/*
 * Maps each of the two list kinds to its own fields of the shared KuveroModelLocator, so that
 * paged screens and page-number cells run the same code for both. An object holds only the kind
 * and the locator pointer, which is why its setters can be const and separate instances act on the
 * same page and list. A page load calls replaceRecords() and setPage() in either order, then
 * send(), and settle() on the reply before the records are filled.
 */
#include "views/browsing/RecipePages.h"

#include "model/KuveroModelLocator.h"
#include "service/ServiceRequest.h"

RecipePages::RecipePages(Kind kind)
    : m_kind(kind)
    , m_locator(KuveroModelLocator::getInstance())
{
}

int RecipePages::page() const
{
    return m_kind == SearchResults ? m_locator->searchRecipePageNumber() : m_locator->pageNumber();
}

void RecipePages::setPage(int page) const
{
    if (m_kind == SearchResults)
        m_locator->setSearchRecipePageNumber(page);
    else
        m_locator->setPageNumber(page);
}

int RecipePages::count() const
{
    return m_kind == SearchResults ? m_locator->searchRecipePagination() : m_locator->pagination();
}

ObservableList *RecipePages::records() const
{
    return m_kind == SearchResults ? m_locator->searchedKuveroArray() : m_locator->listOfKuveresArray();
}

ObservableList *RecipePages::pageNumbers() const
{
    return m_kind == SearchResults ? m_locator->searchRecipePaginationArray() : m_locator->paginationArray();
}

void RecipePages::replaceRecords() const
{
    auto *list = new ObservableList;
    list->setAwaiting(true); // until the page's reply, or its fault
    if (m_kind == SearchResults)
        m_locator->setSearchedKuveroArray(list);
    else
        m_locator->setListOfKuveresArray(list);
}

void RecipePages::send(ServiceRequest *request, const QString &page) const
{
    quint64 serial;
    if (m_kind == SearchResults) {
        // The search string is taken from the shared state at each send, so the caller passes only
        // the page.
        serial = request->send(QStringLiteral("search_recipe"),
                               {{QStringLiteral("name"), m_locator->searchString()}, {QStringLiteral("page"), page}});
    } else {
        serial = request->send(QStringLiteral("fetch_recipes"), {{QStringLiteral("page"), page}});
    }
    // From here on, a reply to an earlier request for this list fails settle().
    NewestReply::sent(list(), serial);
}

bool RecipePages::settle(quint64 serial) const
{
    const bool newest = NewestReply::isNewest(list(), serial);
    // An older reply leaves the flag alone, because the list on show belongs to a newer request.
    if (newest)
        records()->setAwaiting(false);
    return newest;
}

void RecipePages::changeScreen(ViewStack *stack, bool forward) const
{
    if (!stack)
        return;
    // The callers fill the records before this, so the arriving screen finds the new page in the
    // shared list.
    if (forward)
        stack->pushView(screenKind(), {}, ViewStack::SlideLeft);
    else if (m_kind == SearchResults)
        stack->popView(ViewStack::SlideRight);
    else
        stack->pushView(screenKind(), {}, ViewStack::SlideRight);
}

void RecipePages::watch(QObject *context, const std::function<void()> &paging,
                        const std::function<void()> &lists) const
{
    using L = KuveroModelLocator;
    if (m_kind == SearchResults) {
        // With context as the receiver, Qt drops the connection when it is destroyed, so a
        // callback that captured it is not called afterwards.
        QObject::connect(m_locator, &L::searchRecipePageNumberChanged, context, paging);
        QObject::connect(m_locator, &L::searchRecipePaginationChanged, context, paging);
        QObject::connect(m_locator, &L::searchedKuveroArrayChanged, context, lists);
        QObject::connect(m_locator, &L::searchRecipePaginationArrayChanged, context, lists);
    } else {
        QObject::connect(m_locator, &L::pageNumberChanged, context, paging);
        QObject::connect(m_locator, &L::paginationChanged, context, paging);
        QObject::connect(m_locator, &L::listOfKuveresArrayChanged, context, lists);
        QObject::connect(m_locator, &L::paginationArrayChanged, context, lists);
    }
}

QString RecipePages::screenKind() const
{
    return m_kind == SearchResults ? QStringLiteral("SearchResultView") : QStringLiteral("ListOfRecipesView");
}

// Used by the page-number cells; PagedRecipeView passes no reading and gets the default of
// appendRecipes().
RecordMapping::CreatedOn RecipePages::cellReading() const
{
    return m_kind == SearchResults ? RecordMapping::CreatedOn::Underscore : RecordMapping::CreatedOn::Hyphen;
}

// The search results share their slot with RecipeSearch, so a new search outdates a page request
// still under way, and the reverse.
NewestReply::List RecipePages::list() const
{
    return m_kind == SearchResults ? NewestReply::List::SearchResults : NewestReply::List::Catalogue;
}
