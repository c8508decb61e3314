/*
 * Binds the page-number cell to the search results' shared state.
 */
#include "views/browsing/SearchResultPaginationRenderer.h"

SearchResultPaginationRenderer::SearchResultPaginationRenderer(QObject *parent)
    : PageNumberCell(RecipePages::SearchResults, parent)
{
}
