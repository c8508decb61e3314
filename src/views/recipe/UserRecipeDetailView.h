#pragma once

#include "views/recipe/RecipeDetailView.h"

// A recipe of the signed-in user's list (kuveresArray), kept alive while
// covered. Its lines are stored as IngredientVO / InstructionVO for the edit
// pages. The edit and delete links show only while the record is the
// signed-in user's own: the same list also holds one author's recipes.
class UserRecipeDetailView : public RecipeDetailView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UserRecipeDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit UserRecipeDetailView(QObject *parent = nullptr);

    void creationComplete() override;
    bool editLinksVisible() const override;

    Q_INVOKABLE void editRecipeButton_clickHandler();
    Q_INVOKABLE void deleteRecipeButton_clickHandler();
};
