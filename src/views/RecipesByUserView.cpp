/*
 * Passes the parent on to View and adds no behaviour of its own.
 */
#include "views/RecipesByUserView.h"

RecipesByUserView::RecipesByUserView(QObject *parent)
    : View(parent)
{
}
