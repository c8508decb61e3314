#pragma once

#include <QPointer>

#include "components/TextInputHint.h"
#include "views/authoring/RecipeLines.h"
#include "views/FormView.h"

class KuveroesVO;

// The two line pages (a new recipe's page 2 and the edit page 2): ingredient
// lines and instruction steps of one of the signed-in user's recipes, each
// sent the moment Enter is pressed and deleted by its cross. The pages
// differ in which recipe they work on and in their back button. When the
// service refuses a line, its words are the fault label and the line is back
// in its field to be changed.
class RecipeLinesView : public FormView
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(TextInputHint *ingredientsListTextInput READ ingredientsListTextInput CONSTANT)
    Q_PROPERTY(TextInputHint *instructionsListTextInput READ instructionsListTextInput CONSTANT)
    Q_PROPERTY(ObservableList *localIngredientsList READ localIngredientsList NOTIFY recordChanged)
    Q_PROPERTY(ObservableList *localInstructionsList READ localInstructionsList NOTIFY recordChanged)
    Q_PROPERTY(QString recipeName READ recipeName NOTIFY recordChanged)
    // Set when there is no recipe of this user to add lines to.
    Q_PROPERTY(QString notice READ notice NOTIFY recordChanged)

public:
    explicit RecipeLinesView(QObject *parent = nullptr);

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

signals:
    void recordChanged();

protected:
    // The recipe this page may change now, or nullptr.
    virtual KuveroesVO *currentRecord() const = 0;
    // What the page says when it has no recipe to work on.
    virtual QString missingNotice() const = 0;
    // A tap on a line row, before the cross is looked at.
    virtual void lineTapped(RecipeLines::Kind kind, int index);

private:
    // The recipe this page was built on, while it may still be changed;
    // otherwise says so and returns nullptr.
    KuveroesVO *record();
    void add(RecipeLines::Kind kind);
    void lineClicked(RecipeLines::Kind kind, int index);
    TextInputHint *fieldOf(RecipeLines::Kind kind) const;
    RecipeLines::Refused refusedHandler();
    bool lineRefused(RecipeLines::Kind kind, const QString &text, const QString &words);

    TextInputHint *m_ingredientsListTextInput;
    TextInputHint *m_instructionsListTextInput;
    QPointer<KuveroesVO> m_record;
    QString m_notice;
};
