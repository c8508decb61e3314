/*
 * Leaves everything but the parent argument to the View base class.
 */
#include "views/UserRecipeDetailView.h"

UserRecipeDetailView::UserRecipeDetailView(QObject *parent)
    : View(parent)
{
}
