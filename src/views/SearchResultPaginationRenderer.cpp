/*
 * Fixes a PageNumberCell to the RecipePages::SearchResults pages; the rest is inherited.
 */
#include "views/SearchResultPaginationRenderer.h"

SearchResultPaginationRenderer::SearchResultPaginationRenderer(QObject *parent)
    : PageNumberCell(RecipePages::SearchResults, parent)
{
}
