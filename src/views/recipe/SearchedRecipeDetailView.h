#pragma once

#include "views/recipe/RecipeDetailView.h"

// A recipe opened from the search results.
class SearchedRecipeDetailView : public RecipeDetailView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SearchedRecipeDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit SearchedRecipeDetailView(QObject *parent = nullptr);
};
