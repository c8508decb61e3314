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

// Where the creation date comes from: most call sites read `created_on`,
// the catalogue page cells and the author list read `created-on`.
enum class CreatedOn { Underscore, Hyphen };

KuveroesVO *recipeFromElement(const ReplyNode &recipe, CreatedOn createdOn = CreatedOn::Underscore);
GlossaryVO *glossaryFromElement(const ReplyNode &glossary);
UserVO *serviceUserFromElement(const ReplyNode &user); // verify_user
UserVO *socialUserFromElement(const ReplyNode &user);  // fb_connect_xml
IngredientVO *ingredientFromElement(const ReplyNode &ingredient);
InstructionVO *instructionFromElement(const ReplyNode &instruction);

// A non-empty, non-zero total_pages of `list`, or 0 when there is none.
int totalPages(const ReplyNode &list);

// Appends every `recipe` child of the reply's `recipes` element (one or
// several) to target, in document order. Returns false when the reply has
// no `recipes` element.
bool appendRecipes(const Reply &reply, ObservableList *target, CreatedOn createdOn = CreatedOn::Underscore);

// Appends every `glossary` child of the reply's `glossaries` element.
bool appendGlossaries(const Reply &reply, ObservableList *target);

// Appends 1..count to target.
void appendPageNumbers(ObservableList *target, int count);

} // namespace RecordMapping
