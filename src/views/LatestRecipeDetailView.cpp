/*
 * Builds the LatestRecipeDetailView screen and hands its parent to View.
 */
#include "views/LatestRecipeDetailView.h"

LatestRecipeDetailView::LatestRecipeDetailView(QObject *parent)
    : View(parent)
{
}
