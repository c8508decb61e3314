/*
 * Builds the ListOfRecipesView screen by passing its parent on to View.
 */
#include "views/ListOfRecipesView.h"

ListOfRecipesView::ListOfRecipesView(QObject *parent)
    : View(parent)
{
}
