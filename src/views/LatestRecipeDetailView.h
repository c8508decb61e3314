/*
 * Makes LatestRecipeDetailView known to QML as LatestRecipeDetailViewLogic, a type QML can't
 * instantiate.
 */
#pragma once

#include "views/View.h"

class LatestRecipeDetailView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LatestRecipeDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit LatestRecipeDetailView(QObject *parent = nullptr);
};
