/*
 * Applies the shared page of recipe lines to the user's current recipe, and stores the index of a
 * tapped line in the model, separately for ingredients and instructions.
 */
#include "views/authoring/EditRecipe2.h"

#include "model/OwnRecipe.h"

EditRecipe2::EditRecipe2(QObject *parent)
    : RecipeLinesView(parent)
{
}

KuveroesVO *EditRecipe2::currentRecord() const
{
    return OwnRecipe::current(kuveroModelLocator);
}

QString EditRecipe2::missingNotice() const
{
    return OwnRecipe::refusal();
}

void EditRecipe2::lineTapped(RecipeLines::Kind kind, int index)
{
    if (kind == RecipeLines::Kind::Ingredient)
        kuveroModelLocator->setIngredientsListIndex(index);
    else
        kuveroModelLocator->setInstructionsListIndex(index);
}

void EditRecipe2::editPage2BackButton_clickHandler()
{
    pop();
}
