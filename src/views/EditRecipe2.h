#pragma once

#include <QPointer>

#include "components/TextInputHint.h"
#include "views/View.h"

class KuveroesVO;

// Adds and deletes the ingredient lines and instruction steps of one of the
// signed-in user's recipes, each sent the moment it is entered or deleted.
class EditRecipe2 : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EditRecipe2Logic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(TextInputHint *ingredientsListTextInput READ ingredientsListTextInput CONSTANT)
    Q_PROPERTY(TextInputHint *instructionsListTextInput READ instructionsListTextInput CONSTANT)
    Q_PROPERTY(ObservableList *localIngredientsList READ localIngredientsList NOTIFY recordChanged)
    Q_PROPERTY(ObservableList *localInstructionsList READ localInstructionsList NOTIFY recordChanged)
    Q_PROPERTY(QString recipeName READ recipeName NOTIFY recordChanged)
    // Set when the record at the index is not the user's own.
    Q_PROPERTY(QString notice READ notice NOTIFY recordChanged)

public:
    explicit EditRecipe2(QObject *parent = nullptr);

    TextInputHint *ingredientsListTextInput() const { return m_ingredientsListTextInput; }
    TextInputHint *instructionsListTextInput() const { return m_instructionsListTextInput; }
    ObservableList *localIngredientsList() const;
    ObservableList *localInstructionsList() const;
    QString recipeName() const;
    QString notice() const { return m_notice; }

    void creationComplete() override;

    Q_INVOKABLE void ingredientsListTextInput_enterHandler();
    Q_INVOKABLE void instructionsListTextInput_enterHandler();
    Q_INVOKABLE void localIngredientsList_clickHandler(int index);
    Q_INVOKABLE void localInstructionsList_clickHandler(int index);
    Q_INVOKABLE void editPage2BackButton_clickHandler();

signals:
    void recordChanged();

private:
    // The recipe this page was built on, while it is still the user's own
    // recipe at the index; otherwise says so and returns nullptr.
    KuveroesVO *record();

    TextInputHint *m_ingredientsListTextInput;
    TextInputHint *m_instructionsListTextInput;
    QPointer<KuveroesVO> m_record;
    QString m_notice;
};
