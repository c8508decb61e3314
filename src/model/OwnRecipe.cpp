/*
 * Answers whether the recipe selected in the locator's list may be changed by the signed-in user.
 * current() picks the record and hands it out only if isOwn() accepts it.
 */
#include "model/OwnRecipe.h"

#include <QCoreApplication>

#include "model/KuveroModelLocator.h"
#include "vo/KuveroesVO.h"
#include "vo/UserVO.h"

bool OwnRecipe::isOwn(const KuveroesVO *record, const UserVO *user)
{
    if (!record || !user)
        return false;
    // A nonzero id settles it alone: record id 7 against user id 8 is refused even when both login
    // names match.
    if (record->userId() != 0)
        return record->userId() == user->userId();
    // Without the isEmpty() test, a nameless record would match a user without a login.
    return !record->userName().isEmpty() && record->userName() == user->userLogin();
}

KuveroesVO *OwnRecipe::current(const KuveroModelLocator *locator)
{
    if (!locator || !locator->kuveresArray())
        return nullptr;
    auto *record = locator->kuveresArray()->objectAt<KuveroesVO>(locator->userRecipesArrayIndex());
    return isOwn(record, locator->currentUser()) ? record : nullptr;
}

QString OwnRecipe::refusal()
{
    return QCoreApplication::translate("OwnRecipe",
                                       "This recipe is not one of your own recipes, so it cannot be changed here. "
                                       "Please open it again from your recipe list.");
}
