/*
 * Makes CreateRecipeView known to QML as CreateRecipeViewLogic, a type QML can't instantiate.
 */
#pragma once

#include "views/View.h"

class CreateRecipeView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CreateRecipeViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit CreateRecipeView(QObject *parent = nullptr);
};
