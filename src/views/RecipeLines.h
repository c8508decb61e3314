#pragma once

#include <QString>

class ObservableList;
class TextInputHint;

// Adding and deleting the ingredient lines and instruction steps of a recipe,
// shared by the creation and the edit pages. Each request hangs off the
// recipe's own line list rather than the screen: a reply that comes after the
// user has left the page still lands in the recipe it belongs to, and a recipe
// that is gone takes its requests with it.
namespace RecipeLines {

enum class Kind { Ingredient, Instruction };

// Sends the field's text as a new line of recipe `recipeId` and empties the
// field at once; the line of the reply is appended to `lines`. A blank field
// sends nothing (returns false). On a fault the text goes back into the field
// if the field is still empty, and the fault message shows.
bool add(Kind kind, TextInputHint *field, int recipeId, ObservableList *lines);

// Takes the line at `index` out of `lines` at once and sends its delete. On a
// fault the line goes back where it was and the fault message shows.
bool remove(Kind kind, ObservableList *lines, int index);

QString faultMessage();

} // namespace RecipeLines
