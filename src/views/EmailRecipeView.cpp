/*
 * Builds the EmailRecipeView screen, adding nothing to what View sets up.
 */
#include "views/EmailRecipeView.h"

EmailRecipeView::EmailRecipeView(QObject *parent)
    : View(parent)
{
}
