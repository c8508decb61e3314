/*
 * Makes EditRecipe1 known to QML as EditRecipe1Logic, not creatable from there.
 */
#pragma once

#include "views/View.h"

class EditRecipe1 : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EditRecipe1Logic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit EditRecipe1(QObject *parent = nullptr);
};
