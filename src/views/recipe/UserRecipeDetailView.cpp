/*
 * Configures the shared recipe screen for the signed-in user's list and adds the edit and delete
 * links. One check decides whether the links show, and both click handlers run it again before
 * acting.
 */
#include "views/recipe/UserRecipeDetailView.h"

#include "components/AlertWithButton.h"
#include "model/SavedLogin.h"
#include "platform/Platform.h"
#include "model/OwnRecipe.h"
#include "platform/SettingsStore.h"
#include "vo/UserVO.h"

namespace {
// Filled by position, so the order must follow Variant's fields. Back sets this list's index to -1
// through the setter given here.
const RecipeDetailView::Variant kVariant{
    &KuveroModelLocator::kuveresArray,
    &KuveroModelLocator::userRecipesArrayIndex,
    &KuveroModelLocator::kuveresArrayChanged,
    &KuveroModelLocator::userRecipesArrayIndexChanged,
    &KuveroModelLocator::setUserRecipesArrayIndex,
    QT_TRANSLATE_NOOP("RecipeDetailView", "Error Retrieving kuvero detail data, please check your internet connection"),
    "close",
    false,
    true,
    true,
};
} // namespace

UserRecipeDetailView::UserRecipeDetailView(QObject *parent)
    : RecipeDetailView(kVariant, parent)
{
    // The links depend on currentUser, so its change is passed on as the property's own signal;
    // bindings would otherwise keep the old answer.
    connect(kuveroModelLocator, &KuveroModelLocator::currentUserChanged, this,
            &RecipeDetailView::editLinksVisibleChanged);
}

void UserRecipeDetailView::creationComplete()
{
    // The delete confirmation pops this screen through it.
    kuveroModelLocator->setMyNav(viewStack());
    RecipeDetailView::creationComplete();
}

bool UserRecipeDetailView::editLinksVisible() const
{
    // Null once the list no longer holds the recipe this screen opened with, which hides the
    // links.
    const KuveroesVO *shown = record();
    const UserVO *user = kuveroModelLocator->currentUser();
    if (!shown || !user)
        return false;
    // Signed in means a saved login; sign-out clears it but keeps currentUser.
    const SettingsStore *settings = Platform::settings();
    // A missing store and a missing key both end as nullopt, and so as not signed in.
    const std::optional<QString> savedId = settings ? settings->value(SavedLogin::kUserId) : std::nullopt;
    if (!savedId || savedId->isEmpty())
        return false;
    return OwnRecipe::isOwn(shown, user);
}

void UserRecipeDetailView::editRecipeButton_clickHandler()
{
    // Asked again at the click, because the record or the login may have changed since the link
    // was drawn.
    if (!editLinksVisible())
        return;
    push(QStringLiteral("EditRecipe1"));
}

void UserRecipeDetailView::deleteRecipeButton_clickHandler()
{
    if (!editLinksVisible())
        return;
    (new AlertWithButton)->show();
}
