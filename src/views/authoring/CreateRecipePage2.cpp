/*
 * Ties the shared page of recipe lines to the recipe just created, and words the notice for when
 * there is none.
 */
#include "views/authoring/CreateRecipePage2.h"

#include "model/OwnRecipe.h"
#include "vo/KuveroesVO.h"

CreateRecipePage2::CreateRecipePage2(QObject *parent)
    : RecipeLinesView(parent)
{
}

KuveroesVO *CreateRecipePage2::currentRecord() const
{
    KuveroesVO *record = OwnRecipe::current(kuveroModelLocator);
    // Owning the current recipe is not enough: one with another id yields null.
    if (record && record->kuveroId() == kuveroModelLocator->newlyGeneratedRecipeId())
        return record;
    return nullptr;
}

QString CreateRecipePage2::missingNotice() const
{
    return tr("There is no new recipe to add lines to. Please create the recipe again.");
}

void CreateRecipePage2::createRecipePage2BackButton_clickHandler()
{
    push(QStringLiteral("LoginUserView"));
}
