#pragma once

#include <QObject>
#include <QString>
#include <functional>

class KuveroesVO;
class ObservableList;
class TextInputHint;

// Adding and deleting the ingredient lines and instruction steps of a recipe,
// shared by the creation and the edit pages. Each request hangs off the
// recipe rather than the screen: a reply that comes after the user has left
// the page still lands in the recipe it belongs to, and a recipe that is gone
// takes its requests with it.
//
// A typed line is never lost and never stored twice: it joins the list at
// once as "sending" and keeps its place until the service answers. Without an
// answer it stays "failed" (the service may hold it all the same), and the
// recipe's lines are read back from the service (fetch_details): a failed
// line found there is taken as stored. Sending a failed line again reads them
// back first, so only a line the service does not hold is sent again.
namespace RecipeLines {

enum class Kind { Ingredient, Instruction };

// Told when the service refused a line in words; `text` is the line as
// typed. Called only while `context` lives; true when the page took the text
// back into its field, and the refused row then goes.
using Refused = std::function<bool(Kind kind, const QString &text, const QString &words)>;

ObservableList *linesOf(KuveroesVO *recipe, Kind kind);

// Sends the field's text as a new line of `recipe` (to its kuveroId) and
// empties the field at once. A blank field sends nothing (returns false).
bool add(Kind kind, TextInputHint *field, KuveroesVO *recipe, QObject *context, Refused refused);

// Sends a failed line again, after reading the recipe's lines back. False
// when the row holds no failed line.
bool retry(Kind kind, KuveroesVO *recipe, int index, QObject *context, Refused refused);

// Takes the line at `index` out of the recipe's list at once and sends its
// delete. On a fault the line goes back where it was and the fault message
// shows; a line the service no longer has (404) counts as deleted. A line
// the service never stored goes without a request.
bool remove(Kind kind, KuveroesVO *recipe, int index);

// Reads the recipe's lines from the service and takes every failed line found
// there as stored. `done` gets whether the service answered.
void reconcile(KuveroesVO *recipe, std::function<void(bool answered)> done = {});

QString faultMessage();

} // namespace RecipeLines
