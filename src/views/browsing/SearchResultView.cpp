/*
 * Adds the search heading, the way back and the row tap to the paging of PagedRecipeView.
 */
#include "views/browsing/SearchResultView.h"

#include "components/AlertPopUp.h"

SearchResultView::SearchResultView(QObject *parent)
    : PagedRecipeView(RecipePages::SearchResults, parent)
{
}

void SearchResultView::creationComplete()
{
    // The base call connects the stack signals by which this screen follows the shared lists only
    // while on top.
    PagedRecipeView::creationComplete();
    m_searchStringLabel = tr("Senarai resepi untuk carian  ") + kuveroModelLocator->searchString();
    emit searchStringLabelChanged();
}

void SearchResultView::latestKuveroPageBackButton_clickHandler()
{
    kuveroModelLocator->setSearchRecipePageNumber(1);
    pop();
}

void SearchResultView::openRecipe(int index)
{
    // A tap that selects no row opens nothing, as on the catalogue.
    if (index < 0 || index >= recipes()->count()) {
        (new AlertPopUp)->show(tr("Please Select a Recipe!"));
        return;
    }
    // The push carries no data, so the chosen row travels through the shared state.
    kuveroModelLocator->setSearchRecipeArrayIndex(index);
    push(QStringLiteral("SearchedRecipeDetailView"));
}
