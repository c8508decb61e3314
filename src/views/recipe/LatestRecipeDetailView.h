#pragma once

#include "views/recipe/RecipeDetailView.h"

// A recipe opened from the latest recipes.
class LatestRecipeDetailView : public RecipeDetailView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LatestRecipeDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit LatestRecipeDetailView(QObject *parent = nullptr);
};
