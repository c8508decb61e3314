#pragma once

#include "views/browsing/PagedRecipeView.h"

// One page of the whole catalogue. Every page change pushes another copy
// of this screen (kept alive), whichever way it goes; back returns home.
class ListOfRecipesView : public PagedRecipeView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ListOfRecipesViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit ListOfRecipesView(QObject *parent = nullptr);

    Q_INVOKABLE void listOfKuveroPageBackButton_clickHandler();

protected:
    void openRecipe(int index) override;
};
