/*
 * Lets the user add and delete lines of the recipe just created. creationComplete() pins that
 * recipe in m_record, and the list and name getters read from it. Each Enter in a filled field and
 * each tap on a cross goes through record(), which looks the recipe up again and compares it with
 * the pinned one before RecipeLines sends the request. A line therefore can't go to a recipe that
 * took its place in the meantime.
 */
#include "views/CreateRecipePage2.h"

#include "components/AlertPopUp.h"
#include "views/IngredientsListsItemRenderer.h"
#include "views/InstructionListItemRenderer.h"
#include "views/OwnRecipe.h"
#include "views/RecipeLines.h"
#include "vo/KuveroesVO.h"

namespace {
// The recipe the lines go to: the signed-in user's, and the one the service
// created last (its id is what every added line is sent with).
KuveroesVO *createdRecipe(const KuveroModelLocator *locator)
{
    // Being the user's current recipe is not enough: with a current id of 12 and a newly generated
    // id of 15 the answer is nullptr.
    KuveroesVO *record = OwnRecipe::current(locator);
    if (record && record->kuveroId() == locator->newlyGeneratedRecipeId())
        return record;
    return nullptr;
}
} // namespace

CreateRecipePage2::CreateRecipePage2(QObject *parent)
    : View(parent)
    , m_ingredientsListTextInput(new TextInputHint(this))
    , m_instructionsListTextInput(new TextInputHint(this))
{
}

void CreateRecipePage2::creationComplete()
{
    connect(m_ingredientsListTextInput, &TextInputHint::enterPressed, this,
            &CreateRecipePage2::ingredientsListTextInput_enterHandler);
    connect(m_instructionsListTextInput, &TextInputHint::enterPressed, this,
            &CreateRecipePage2::instructionsListTextInput_enterHandler);
    m_record = createdRecipe(kuveroModelLocator);
    if (!m_record)
        m_notice = tr("There is no new recipe to add lines to. Please create the recipe again.");
    // Sent with or without a recipe, since the notice is announced by the same signal as the lists
    // and the name; it must follow both assignments.
    emit recordChanged();
}

ObservableList *CreateRecipePage2::localIngredientsList() const
{
    return m_record ? m_record->recepiIngredientsArray() : nullptr;
}

ObservableList *CreateRecipePage2::localInstructionsList() const
{
    return m_record ? m_record->recepiInstructionsArray() : nullptr;
}

QString CreateRecipePage2::recipeName() const
{
    return m_record ? m_record->kuveroName() : QString();
}

KuveroesVO *CreateRecipePage2::record()
{
    KuveroesVO *current = createdRecipe(kuveroModelLocator);
    // It must be the very object whose lists the page shows. m_record is a QPointer, so a
    // destroyed recipe reads as null and is refused.
    if (current && current == m_record)
        return current;
    (new AlertPopUp)->show(m_record ? OwnRecipe::refusal() : m_notice);
    return nullptr;
}

void CreateRecipePage2::ingredientsListTextInput_enterHandler()
{
    // Tested before record(), so Enter in a blank field raises no alert.
    if (m_ingredientsListTextInput->text().trimmed().isEmpty())
        return;
    if (KuveroesVO *recipe = record())
        RecipeLines::add(RecipeLines::Kind::Ingredient, m_ingredientsListTextInput,
                         kuveroModelLocator->newlyGeneratedRecipeId(), recipe->recepiIngredientsArray());
}

void CreateRecipePage2::instructionsListTextInput_enterHandler()
{
    if (m_instructionsListTextInput->text().trimmed().isEmpty())
        return;
    if (KuveroesVO *recipe = record())
        RecipeLines::add(RecipeLines::Kind::Instruction, m_instructionsListTextInput,
                         kuveroModelLocator->newlyGeneratedRecipeId(), recipe->recepiInstructionsArray());
}

void CreateRecipePage2::localIngredientsList_clickHandler(int index)
{
    // A tap beside the cross only marks the row.
    if (!IngredientsListsItemRenderer::isDelete())
        return;
    // Lowered before record() can refuse, so that the next tap beside a cross does not delete a
    // line.
    IngredientsListsItemRenderer::setIsDelete(false);
    if (KuveroesVO *recipe = record())
        RecipeLines::remove(RecipeLines::Kind::Ingredient, recipe->recepiIngredientsArray(), index);
}

void CreateRecipePage2::localInstructionsList_clickHandler(int index)
{
    if (!InstructionListItemRenderer::isDelete())
        return;
    InstructionListItemRenderer::setIsDelete(false);
    if (KuveroesVO *recipe = record())
        RecipeLines::remove(RecipeLines::Kind::Instruction, recipe->recepiInstructionsArray(), index);
}

void CreateRecipePage2::createRecipePage2BackButton_clickHandler()
{
    viewStack()->pushView(QStringLiteral("LoginUserView"));
}
