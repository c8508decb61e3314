/*
 * Edits the ingredient and instruction lines of a recipe the user already owns. creationComplete()
 * remembers the recipe that is current at that moment, and the getters offer its lists to the
 * screen. Each later add or delete first asks record() whether that recipe is still the current
 * one. RecipeLines then does the sending and changes the recipe's own lists, so this page keeps no
 * copy of the lines.
 */
#include "views/EditRecipe2.h"

#include "components/AlertPopUp.h"
#include "views/IngredientsListsItemRenderer.h"
#include "views/InstructionListItemRenderer.h"
#include "views/OwnRecipe.h"
#include "views/RecipeLines.h"
#include "vo/KuveroesVO.h"

EditRecipe2::EditRecipe2(QObject *parent)
    : View(parent)
    , m_ingredientsListTextInput(new TextInputHint(this))
    , m_instructionsListTextInput(new TextInputHint(this))
{
}

void EditRecipe2::creationComplete()
{
    // Both inputs are children of the page, so these connections last as long as it does.
    connect(m_ingredientsListTextInput, &TextInputHint::enterPressed, this,
            &EditRecipe2::ingredientsListTextInput_enterHandler);
    connect(m_instructionsListTextInput, &TextInputHint::enterPressed, this,
            &EditRecipe2::instructionsListTextInput_enterHandler);
    m_record = OwnRecipe::current(kuveroModelLocator);
    if (!m_record)
        m_notice = OwnRecipe::refusal();
    // Announces the lists, the name and the notice together, so it comes after m_record and
    // m_notice are set.
    emit recordChanged();
}

ObservableList *EditRecipe2::localIngredientsList() const
{
    return m_record ? m_record->recepiIngredientsArray() : nullptr;
}

ObservableList *EditRecipe2::localInstructionsList() const
{
    return m_record ? m_record->recepiInstructionsArray() : nullptr;
}

QString EditRecipe2::recipeName() const
{
    return m_record ? m_record->kuveroName() : QString();
}

KuveroesVO *EditRecipe2::record()
{
    KuveroesVO *current = OwnRecipe::current(kuveroModelLocator);
    // If another of the user's recipes has become current, it is valid but differs from m_record,
    // and nothing is sent.
    if (current && current == m_record)
        return current;
    (new AlertPopUp)->show(OwnRecipe::refusal());
    return nullptr;
}

void EditRecipe2::ingredientsListTextInput_enterHandler()
{
    // Whitespace alone counts as blank and ends here, before record() could show its alert.
    if (m_ingredientsListTextInput->text().trimmed().isEmpty())
        return;
    if (KuveroesVO *recipe = record())
        RecipeLines::add(RecipeLines::Kind::Ingredient, m_ingredientsListTextInput, recipe->kuveroId(),
                         recipe->recepiIngredientsArray());
}

void EditRecipe2::instructionsListTextInput_enterHandler()
{
    if (m_instructionsListTextInput->text().trimmed().isEmpty())
        return;
    if (KuveroesVO *recipe = record())
        RecipeLines::add(RecipeLines::Kind::Instruction, m_instructionsListTextInput, recipe->kuveroId(),
                         recipe->recepiInstructionsArray());
}

void EditRecipe2::localIngredientsList_clickHandler(int index)
{
    // Stored before the cross is checked, so a tap that only marks the row sets it too.
    kuveroModelLocator->setIngredientsListIndex(index);
    // A tap beside the cross only marks the row.
    if (!IngredientsListsItemRenderer::isDelete())
        return;
    IngredientsListsItemRenderer::setIsDelete(false);
    if (KuveroesVO *recipe = record())
        RecipeLines::remove(RecipeLines::Kind::Ingredient, recipe->recepiIngredientsArray(), index);
}

void EditRecipe2::localInstructionsList_clickHandler(int index)
{
    kuveroModelLocator->setInstructionsListIndex(index);
    if (!InstructionListItemRenderer::isDelete())
        return;
    // The flag is shared through static calls and outlives this tap; left raised, it would turn
    // the next plain tap into a delete.
    InstructionListItemRenderer::setIsDelete(false);
    if (KuveroesVO *recipe = record())
        RecipeLines::remove(RecipeLines::Kind::Instruction, recipe->recepiInstructionsArray(), index);
}

void EditRecipe2::editPage2BackButton_clickHandler()
{
    viewStack()->popView();
}
