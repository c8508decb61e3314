#pragma once

#include "views/authoring/RecipeLinesView.h"

// The edit page 2: the lines of one of the signed-in user's recipes.
class EditRecipe2 : public RecipeLinesView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EditRecipe2Logic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit EditRecipe2(QObject *parent = nullptr);

    Q_INVOKABLE void editPage2BackButton_clickHandler();

protected:
    KuveroesVO *currentRecord() const override;
    QString missingNotice() const override;
    // The edit page remembers the tapped row.
    void lineTapped(RecipeLines::Kind kind, int index) override;
};
