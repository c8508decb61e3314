#pragma once

#include <QString>

#include "service/Reply.h"

class KuveroesVO;
class GlossaryVO;
class UserVO;
class IngredientVO;
class InstructionVO;
class ObservableList;

// The element-to-record mappings, one place for each element table.
namespace RecordMapping {

// Each mapping reads the first element of a name when a record repeats it;
// a missing element leaves its field at the default.

// Where the creation date comes from: most call sites read `created_on`,
// the catalogue page cells and the author list read `created-on`.
enum class CreatedOn { Underscore, Hyphen };

KuveroesVO *recipeFromElement(const ReplyNode &recipe, CreatedOn createdOn = CreatedOn::Underscore);
GlossaryVO *glossaryFromElement(const ReplyNode &glossary);
UserVO *serviceUserFromElement(const ReplyNode &user); // verify_user
UserVO *socialUserFromElement(const ReplyNode &user);  // fb_connect_xml
IngredientVO *ingredientFromElement(const ReplyNode &ingredient);
InstructionVO *instructionFromElement(const ReplyNode &instruction);

// The page count in `list`'s total_pages; 0 when it is missing, empty, not a
// number, zero or negative (callers then keep what they had).
int totalPages(const ReplyNode &list);

// A reply list yields at most this many records (a page holds ten, the
// longest author list a few hundred); the records past it are not read, so
// a hostile reply of a million elements cannot fill memory. The list then
// shows the first kMaxRecords in document order.
constexpr int kMaxRecords = 500;
// Likewise the ingredient lines and the steps of one recipe, each group.
constexpr int kMaxLines = 200;

// What the line lists of a recipe hold: the plain texts (other people's
// recipes) or IngredientVO / InstructionVO records (the user's own).
enum class Lines { Texts, Records };

// Appends the `ingredient` children of recipe's `ingredients` (one or
// several, document order) to target; nothing when the group is missing.
void appendIngredients(const ReplyNode &recipe, ObservableList *target, Lines lines);
// Likewise the `instruction` children of recipe's `instructions`.
void appendInstructions(const ReplyNode &recipe, ObservableList *target, Lines lines);

// Appends every `recipe` child of the reply's `recipes` element (one or
// several) to target, in document order. Returns false when the reply has
// no `recipes` element.
bool appendRecipes(const Reply &reply, ObservableList *target, CreatedOn createdOn = CreatedOn::Underscore);

// Appends every `glossary` child of the reply's `glossaries` element.
bool appendGlossaries(const Reply &reply, ObservableList *target);

// Appends 1..count to target. A page strip longer than kMaxPageNumbers is cut
// there, so that a wild total_pages cannot fill memory.
constexpr int kMaxPageNumbers = 10000;
void appendPageNumbers(ObservableList *target, int count);

} // namespace RecordMapping
