#pragma once

#include "views/View.h"

class EditRecipe2 : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EditRecipe2Logic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit EditRecipe2(QObject *parent = nullptr);
};
