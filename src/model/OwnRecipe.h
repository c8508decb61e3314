#pragma once

#include <QString>

class KuveroModelLocator;
class KuveroesVO;
class UserVO;

// kuveresArray holds either the signed-in user's own recipes or, after an
// author's list was opened, somebody else's. Screens that change a recipe
// take the record at userRecipesArrayIndex only when it is the user's own.
namespace OwnRecipe {

// True when `record` was written by `user`: by id when the record carries
// one, else by login name. A record or user without either is not own.
bool isOwn(const KuveroesVO *record, const UserVO *user);

// The record of kuveresArray at userRecipesArrayIndex when it is the
// signed-in user's own; nullptr when the index is outside the list or the
// record belongs to someone else.
KuveroesVO *current(const KuveroModelLocator *locator);

// What a screen says when it refuses to change a recipe that is not own.
QString refusal();

} // namespace OwnRecipe
