#pragma once

#include "views/recipe/RecipeDetailView.h"

// A recipe opened from a catalogue page; kept alive while covered.
class ListOfKuveroDetailView : public RecipeDetailView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ListOfKuveroDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit ListOfKuveroDetailView(QObject *parent = nullptr);
};
