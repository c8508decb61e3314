#include "views/EditRecipe2.h"

EditRecipe2::EditRecipe2(QObject *parent)
    : View(parent)
{
}
