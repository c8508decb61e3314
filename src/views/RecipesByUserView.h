/*
 * Gives the recipes-by-user screen its own QML type name; all behaviour comes from View.
 */
#pragma once

#include "views/View.h"

class RecipesByUserView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RecipesByUserViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit RecipesByUserView(QObject *parent = nullptr);
};
