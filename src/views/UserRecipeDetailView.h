/*
 * Names the user recipe detail screen's logic for QML, which receives instances but can't make
 * them.
 */
#pragma once

#include "views/View.h"

class UserRecipeDetailView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UserRecipeDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit UserRecipeDetailView(QObject *parent = nullptr);
};
