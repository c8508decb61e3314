/*
 * Binds the page-number cell to the catalogue's page and records.
 */
#include "views/browsing/PaginationItemRenderer.h"

PaginationItemRenderer::PaginationItemRenderer(QObject *parent)
    : PageNumberCell(RecipePages::Catalogue, parent)
{
}
