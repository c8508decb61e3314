/*
 * Turns Enter in either field and taps on either list into calls on RecipeLines, with ingredients
 * and instructions sharing one path through add and lineClicked. The recipe is picked once, in
 * creationComplete, and m_record then supplies both lists and the name. Before a line is added or
 * deleted, record() checks that the page's current recipe is still that same one, so a line cannot
 * go to a recipe other than the one shown. A refusal comes back through refusedHandler to
 * lineRefused, which decides whether the text returns to its field.
 */
#include "views/authoring/RecipeLinesView.h"

#include "components/AlertPopUp.h"
#include "views/authoring/IngredientsListsItemRenderer.h"
#include "views/authoring/InstructionListItemRenderer.h"
#include "model/OwnRecipe.h"
#include "vo/KuveroesVO.h"
#include "vo/LineVO.h"
#include "vo/ObservableList.h"

RecipeLinesView::RecipeLinesView(QObject *parent)
    : FormView(parent)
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
    // The lists, the name and the notice all notify through this one signal, so it goes out
    // whether or not a recipe was found.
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

void RecipeLinesView::lineTapped(RecipeLines::Kind, int) {}

KuveroesVO *RecipeLinesView::record()
{
    KuveroesVO *current = currentRecord();
    // The null test matters: with no recipe on either side the two would compare equal, and the
    // caller would get nullptr without an alert.
    if (current && current == m_record)
        return current;
    (new AlertPopUp)->show(m_record ? OwnRecipe::refusal() : m_notice);
    return nullptr;
}

TextInputHint *RecipeLinesView::fieldOf(RecipeLines::Kind kind) const
{
    return kind == RecipeLines::Kind::Ingredient ? m_ingredientsListTextInput : m_instructionsListTextInput;
}

bool RecipeLinesView::lineRefused(RecipeLines::Kind kind, const QString &text, const QString &words)
{
    setFaultLabel(words);
    // The line goes back to be changed, unless the user is typing the next one.
    TextInputHint *field = fieldOf(kind);
    // False leaves the refused row in the list, where a later tap can fetch its text once the
    // field is empty.
    if (!field->text().isEmpty())
        return false;
    field->setText(text);
    return true;
}

RecipeLines::Refused RecipeLinesView::refusedHandler()
{
    // Capturing this is sound because the page is also passed as the context, and the handler is
    // called only while the context lives.
    return [this](RecipeLines::Kind kind, const QString &text, const QString &words) {
        return lineRefused(kind, text, words);
    };
}

void RecipeLinesView::add(RecipeLines::Kind kind)
{
    TextInputHint *field = fieldOf(kind);
    // Tested before record(), so Enter on a field holding only spaces raises no alert.
    if (field->text().trimmed().isEmpty())
        return;
    // Lines go to the recipe's own id (a new recipe's is the one just created).
    if (KuveroesVO *recipe = record()) {
        setFaultLabel(QString());
        RecipeLines::add(kind, field, recipe, this, refusedHandler());
    }
}

void RecipeLinesView::lineClicked(RecipeLines::Kind kind, int index)
{
    lineTapped(kind, index);
    const bool ingredient = kind == RecipeLines::Kind::Ingredient;
    // A tap on the row's cross deletes the line.
    if (ingredient ? IngredientsListsItemRenderer::isDelete() : InstructionListItemRenderer::isDelete()) {
        // The flag belongs to the renderer class, not to one row. It is cleared before record()
        // can fail; left set, it would make the next tap on another row of this kind delete that
        // row.
        if (ingredient)
            IngredientsListsItemRenderer::setIsDelete(false);
        else
            InstructionListItemRenderer::setIsDelete(false);
        if (KuveroesVO *recipe = record())
            RecipeLines::remove(kind, recipe, index);
        return;
    }
    // Compares the recipes as record() does but stays silent, since a tap that only marks a row
    // should not raise an alert.
    KuveroesVO *recipe = m_record.data();
    if (!recipe || recipe != currentRecord())
        return;
    // A tap beside the cross only marks the row; on a line that did not reach
    // the service it sends it again, or takes a refused one back to be changed.
    auto *line = RecipeLines::linesOf(recipe, kind)->objectAt<LineVO>(index);
    if (!line)
        return;
    if (line->send() == LineVO::Send::Failed) {
        RecipeLines::retry(kind, recipe, index, this, refusedHandler());
    } else if (line->send() == LineVO::Send::Refused && fieldOf(kind)->text().isEmpty()) {
        // The line is read for the last time before removeAt, so nothing here depends on it
        // outliving its row. If the field already holds text, the refused row stays as it is.
        fieldOf(kind)->setText(line->lineName());
        setFaultLabel(line->sendNote());
        RecipeLines::linesOf(recipe, kind)->removeAt(index);
    }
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
