#pragma once

#include <QPointer>

#include "components/TextInputHint.h"
#include "views/View.h"

class KuveroesVO;

// Page 2 of writing a new recipe: ingredient lines and instruction steps,
// each stored on the service the moment Enter is pressed, and deleted by
// their cross.
class CreateRecipePage2 : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CreateRecipePage2Logic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(TextInputHint *ingredientsListTextInput READ ingredientsListTextInput CONSTANT)
    Q_PROPERTY(TextInputHint *instructionsListTextInput READ instructionsListTextInput CONSTANT)
    Q_PROPERTY(ObservableList *localIngredientsList READ localIngredientsList NOTIFY recordChanged)
    Q_PROPERTY(ObservableList *localInstructionsList READ localInstructionsList NOTIFY recordChanged)
    Q_PROPERTY(QString recipeName READ recipeName NOTIFY recordChanged)
    // Set when there is no recipe of this user to add lines to.
    Q_PROPERTY(QString notice READ notice NOTIFY recordChanged)

public:
    explicit CreateRecipePage2(QObject *parent = nullptr);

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
    Q_INVOKABLE void createRecipePage2BackButton_clickHandler();

signals:
    void recordChanged();

private:
    // The recipe just created, when it still sits at userRecipesArrayIndex;
    // otherwise says so and returns nullptr.
    KuveroesVO *record();

    TextInputHint *m_ingredientsListTextInput;
    TextInputHint *m_instructionsListTextInput;
    QPointer<KuveroesVO> m_record;
    QString m_notice;
};
