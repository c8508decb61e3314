#pragma once

#include "views/authoring/RecipeLinesView.h"

// Page 2 of writing a new recipe: the lines of the recipe just created.
class CreateRecipePage2 : public RecipeLinesView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CreateRecipePage2Logic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit CreateRecipePage2(QObject *parent = nullptr);

    Q_INVOKABLE void createRecipePage2BackButton_clickHandler();

protected:
    // The signed-in user's recipe, and the one the service created last
    // (its id is what every added line is sent with).
    KuveroesVO *currentRecord() const override;
    QString missingNotice() const override;
};
