/*
 * Makes EmailRecipeView known to QML as EmailRecipeViewLogic, which QML can't create.
 */
#pragma once

#include "views/View.h"

class EmailRecipeView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EmailRecipeViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit EmailRecipeView(QObject *parent = nullptr);
};
