/*
 * Builds the EditRecipe1 screen and hands its parent to View.
 */
#include "views/EditRecipe1.h"

EditRecipe1::EditRecipe1(QObject *parent)
    : View(parent)
{
}
