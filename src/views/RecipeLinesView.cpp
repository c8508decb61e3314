/*
 * Runs a page that adds and deletes a recipe's lines, with one path for both kinds.
 * currentRecord() supplies the recipe at creationComplete() and again at each change, and
 * missingNotice() the words for having none. The Enter handlers lead to add() and the click
 * handlers to lineClicked(); both check the recipe through record() before handing over to
 * RecipeLines.
 */
#include "views/RecipeLinesView.h"

#include "components/AlertPopUp.h"
#include "views/IngredientsListsItemRenderer.h"
#include "views/InstructionListItemRenderer.h"
#include "views/OwnRecipe.h"
#include "vo/KuveroesVO.h"

RecipeLinesView::RecipeLinesView(QObject *parent)
    : View(parent)
    , m_ingredientsListTextInput(new TextInputHint(this))
    , m_instructionsListTextInput(new TextInputHint(this))
{
}

void RecipeLinesView::creationComplete()
{
    connect(m_ingredientsListTextInput, &TextInputHint::enterPressed, this,
            &RecipeLinesView::ingredientsListTextInput_enterHandler);
    connect(m_instructionsListTextInput, &TextInputHint::enterPressed, this,
            &RecipeLinesView::instructionsListTextInput_enterHandler);
    m_record = currentRecord();
    if (!m_record)
        m_notice = missingNotice();
    // A page without a recipe needs the signal too, to show m_notice.
    emit recordChanged();
}

ObservableList *RecipeLinesView::localIngredientsList() const
{
    return m_record ? m_record->recepiIngredientsArray() : nullptr;
}

ObservableList *RecipeLinesView::localInstructionsList() const
{
    return m_record ? m_record->recepiInstructionsArray() : nullptr;
}

QString RecipeLinesView::recipeName() const
{
    return m_record ? m_record->kuveroName() : QString();
}

// Does nothing here, but lineClicked() calls it for each tap, before it looks at the delete flag.
void RecipeLinesView::lineTapped(RecipeLines::Kind, int) {}

KuveroesVO *RecipeLinesView::record()
{
    KuveroesVO *current = currentRecord();
    // Compares objects, not ids: another object with the same id is refused, as the page still
    // shows the lists of the first one.
    if (current && current == m_record)
        return current;
    (new AlertPopUp)->show(m_record ? OwnRecipe::refusal() : m_notice);
    return nullptr;
}

void RecipeLinesView::add(RecipeLines::Kind kind)
{
    const bool ingredient = kind == RecipeLines::Kind::Ingredient;
    // The kind picks the field here and the list below, and the two must agree or an ingredient
    // would land among the instructions.
    TextInputHint *field = ingredient ? m_ingredientsListTextInput : m_instructionsListTextInput;
    if (field->text().trimmed().isEmpty())
        return;
    // Lines go to the recipe's own id (a new recipe's is the one just created).
    if (KuveroesVO *recipe = record())
        RecipeLines::add(kind, field, recipe->kuveroId(),
                         ingredient ? recipe->recepiIngredientsArray() : recipe->recepiInstructionsArray());
}

void RecipeLinesView::lineClicked(RecipeLines::Kind kind, int index)
{
    lineTapped(kind, index);
    const bool ingredient = kind == RecipeLines::Kind::Ingredient;
    // A tap beside the cross only marks the row.
    if (!(ingredient ? IngredientsListsItemRenderer::isDelete() : InstructionListItemRenderer::isDelete()))
        return;
    // Each kind has its own flag, and only the one just read is cleared. This happens before
    // record(), so a refused delete leaves no flag raised for a later tap.
    if (ingredient)
        IngredientsListsItemRenderer::setIsDelete(false);
    else
        InstructionListItemRenderer::setIsDelete(false);
    if (KuveroesVO *recipe = record())
        RecipeLines::remove(kind, ingredient ? recipe->recepiIngredientsArray() : recipe->recepiInstructionsArray(),
                            index);
}

void RecipeLinesView::ingredientsListTextInput_enterHandler()
{
    add(RecipeLines::Kind::Ingredient);
}

void RecipeLinesView::instructionsListTextInput_enterHandler()
{
    add(RecipeLines::Kind::Instruction);
}

void RecipeLinesView::localIngredientsList_clickHandler(int index)
{
    lineClicked(RecipeLines::Kind::Ingredient, index);
}

void RecipeLinesView::localInstructionsList_clickHandler(int index)
{
    lineClicked(RecipeLines::Kind::Instruction, index);
}
