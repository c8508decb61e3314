/*
 * Sets up a PageNumberCell that works on RecipePages::Catalogue.
 */
#include "views/PaginationItemRenderer.h"

PaginationItemRenderer::PaginationItemRenderer(QObject *parent)
    : PageNumberCell(RecipePages::Catalogue, parent)
{
}
