/*
 * A distinct QML type for the searched recipe's detail screen, adding no members beyond its
 * constructor.
 */
#pragma once

#include "views/View.h"

class SearchedRecipeDetailView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SearchedRecipeDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit SearchedRecipeDetailView(QObject *parent = nullptr);
};
