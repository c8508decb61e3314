#pragma once

#include "views/recipe/EmailComposeView.h"

// E-mails a recipe: pushed by a recipe screen with the recipe record as its
// data; fills the subject and a short message with the recipe's public link.
class EmailRecipeView : public EmailComposeView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EmailRecipeViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit EmailRecipeView(QObject *parent = nullptr);

    void creationComplete() override;

    // The service's host as the subject names it: the base URL without its
    // scheme and closing "/".
    static QString serviceHost();
};
