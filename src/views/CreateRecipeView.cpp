/*
 * Builds the CreateRecipeView screen, leaving all behaviour to View.
 */
#include "views/CreateRecipeView.h"

CreateRecipeView::CreateRecipeView(QObject *parent)
    : View(parent)
{
}
