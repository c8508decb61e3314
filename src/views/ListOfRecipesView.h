/*
 * Makes ListOfRecipesView known to QML as ListOfRecipesViewLogic, a type QML can't instantiate.
 */
#pragma once

#include "views/View.h"

class ListOfRecipesView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ListOfRecipesViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit ListOfRecipesView(QObject *parent = nullptr);
};
