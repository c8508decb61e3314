/*
 * Construction goes straight through to View, with no state added here.
 */
#include "views/SearchedRecipeDetailView.h"

SearchedRecipeDetailView::SearchedRecipeDetailView(QObject *parent)
    : View(parent)
{
}
