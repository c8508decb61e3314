/*
 * Holds the table of the app's screens and hands it to ScreenRegistry. Each row is written through
 * the SCREEN macro, which derives the kind string, the maker function and the layout path from one
 * class name, so the three can't drift apart. The registry knows these kinds only after
 * registerAll has run, while kinds reads the table directly and works before that too.
 */
#include "views/Screens.h"

#include "shell/ScreenRegistry.h"
#include "views/accounts/LoginPageView.h"
#include "views/accounts/LoginUserView.h"
#include "views/accounts/RegisterNewUserView.h"
#include "views/authoring/CreateRecipePage2.h"
#include "views/authoring/CreateRecipeView.h"
#include "views/authoring/EditRecipe1.h"
#include "views/authoring/EditRecipe2.h"
#include "views/browsing/CategoriesView.h"
#include "views/browsing/LatestKuveroView.h"
#include "views/browsing/ListOfRecipesView.h"
#include "views/browsing/NewHomeView.h"
#include "views/browsing/RecipesByUserView.h"
#include "views/browsing/SearchResultView.h"
#include "views/glossary/GlossaryDetailView.h"
#include "views/glossary/GlossaryView.h"
#include "views/help/EmailSupportView.h"
#include "views/help/FaqView.h"
#include "views/recipe/EmailRecipeView.h"
#include "views/recipe/LatestRecipeDetailView.h"
#include "views/recipe/ListOfKuveroDetailView.h"
#include "views/recipe/SearchedRecipeDetailView.h"
#include "views/recipe/UserRecipeDetailView.h"

namespace {
// Gives each screen class a plain function whose address fits the table's maker field.
// SCREEN("help", FaqView, false) becomes the kind "FaqView", &make<FaqView>, false and the path
// "views/help/FaqView.qml". The new object has no parent, so whoever calls the maker takes charge
// of it.
template<typename T>
View *make()
{
    return new T;
}

// The layout of a kind is <folder>/<kind>.qml.
#define SCREEN(folder, kind, keptAlive) {#kind, &make<kind>, keptAlive, "views/" folder "/" #kind ".qml"}

// Kept alive while covered: the latest, categories, catalogue, catalogue
// recipe, own recipe and author screens.
const ScreenRegistry::Screen kScreens[] = {
    SCREEN("browsing", NewHomeView, false),
    SCREEN("browsing", SearchResultView, false),
    SCREEN("browsing", ListOfRecipesView, true),
    SCREEN("browsing", LatestKuveroView, true),
    SCREEN("browsing", RecipesByUserView, true),
    SCREEN("browsing", CategoriesView, true),
    SCREEN("recipe", SearchedRecipeDetailView, false),
    SCREEN("recipe", LatestRecipeDetailView, false),
    SCREEN("recipe", ListOfKuveroDetailView, true),
    SCREEN("recipe", UserRecipeDetailView, true),
    SCREEN("recipe", EmailRecipeView, false),
    SCREEN("help", FaqView, false),
    SCREEN("help", EmailSupportView, false),
    SCREEN("accounts", LoginPageView, false),
    SCREEN("accounts", RegisterNewUserView, false),
    SCREEN("accounts", LoginUserView, false),
    SCREEN("authoring", CreateRecipeView, false),
    SCREEN("authoring", CreateRecipePage2, false),
    SCREEN("authoring", EditRecipe1, false),
    SCREEN("authoring", EditRecipe2, false),
    SCREEN("glossary", GlossaryView, false),
    SCREEN("glossary", GlossaryDetailView, false),
};
#undef SCREEN
} // namespace

void Screens::registerAll()
{
    // Rows are added in table order, top to bottom.
    for (const ScreenRegistry::Screen &screen : kScreens)
        ScreenRegistry::add(screen);
}

QStringList Screens::kinds()
{
    // Built afresh on each call, so the caller may change its copy freely.
    QStringList out;
    for (const ScreenRegistry::Screen &screen : kScreens)
        out.append(QLatin1String(screen.kind));
    return out;
}
