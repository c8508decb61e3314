/*
 * Maps a screen's kind string to the function that makes it and to its keep-alive flag. Lookups go
 * through find, which scans the built-in table first and then a list filled at run time by add;
 * keptAlive and add both rest on it. That list is shared by the whole process, and nothing here
 * removes from it. The layout and kinds functions work apart from the search: one only builds a
 * URL from the string, the other lists the built-in table.
 */
#include "views/ScreenRegistry.h"

#include "views/NewHomeView.h"
#include "views/SearchResultView.h"
#include "views/ListOfRecipesView.h"
#include "views/LatestKuveroView.h"
#include "views/RecipesByUserView.h"
#include "views/CategoriesView.h"
#include "views/SearchedRecipeDetailView.h"
#include "views/LatestRecipeDetailView.h"
#include "views/ListOfKuveroDetailView.h"
#include "views/UserRecipeDetailView.h"
#include "views/EmailRecipeView.h"
#include "views/FaqView.h"
#include "views/EmailSupportView.h"
#include "views/LoginPageView.h"
#include "views/RegisterNewUserView.h"
#include "views/LoginUserView.h"
#include "views/CreateRecipeView.h"
#include "views/CreateRecipePage2.h"
#include "views/EditRecipe1.h"
#include "views/EditRecipe2.h"
#include "views/GlossaryView.h"
#include "views/GlossaryDetailView.h"

namespace {
// Kept alive while covered: the latest, categories, catalogue, catalogue
// recipe, own recipe and author screens.
const ScreenRegistry::Screen kScreens[] = {
    {"NewHomeView", []() -> View * { return new NewHomeView; }, false},
    {"SearchResultView", []() -> View * { return new SearchResultView; }, false},
    {"ListOfRecipesView", []() -> View * { return new ListOfRecipesView; }, true},
    {"LatestKuveroView", []() -> View * { return new LatestKuveroView; }, true},
    {"RecipesByUserView", []() -> View * { return new RecipesByUserView; }, true},
    {"CategoriesView", []() -> View * { return new CategoriesView; }, true},
    {"SearchedRecipeDetailView", []() -> View * { return new SearchedRecipeDetailView; }, false},
    {"LatestRecipeDetailView", []() -> View * { return new LatestRecipeDetailView; }, false},
    {"ListOfKuveroDetailView", []() -> View * { return new ListOfKuveroDetailView; }, true},
    {"UserRecipeDetailView", []() -> View * { return new UserRecipeDetailView; }, true},
    {"EmailRecipeView", []() -> View * { return new EmailRecipeView; }, false},
    {"FaqView", []() -> View * { return new FaqView; }, false},
    {"EmailSupportView", []() -> View * { return new EmailSupportView; }, false},
    {"LoginPageView", []() -> View * { return new LoginPageView; }, false},
    {"RegisterNewUserView", []() -> View * { return new RegisterNewUserView; }, false},
    {"LoginUserView", []() -> View * { return new LoginUserView; }, false},
    {"CreateRecipeView", []() -> View * { return new CreateRecipeView; }, false},
    {"CreateRecipePage2", []() -> View * { return new CreateRecipePage2; }, false},
    {"EditRecipe1", []() -> View * { return new EditRecipe1; }, false},
    {"EditRecipe2", []() -> View * { return new EditRecipe2; }, false},
    {"GlossaryView", []() -> View * { return new GlossaryView; }, false},
    {"GlossaryDetailView", []() -> View * { return new GlossaryDetailView; }, false},
};

// The static inside the function is built on the first call, so the list exists before its first
// use whatever order static objects are initialised in.
QList<ScreenRegistry::Screen> &added()
{
    static QList<ScreenRegistry::Screen> screens;
    return screens;
}
} // namespace

// Gives null for an unknown kind, so callers must test the result. A pointer into the built-in
// table holds for the whole run, but one into the added list holds only until the next add,
// because append may move the entries.
const ScreenRegistry::Screen *ScreenRegistry::find(const QString &kind)
{
    for (const Screen &screen : kScreens) {
        if (kind == QLatin1String(screen.kind))
            return &screen;
    }
    for (const Screen &screen : added()) {
        if (kind == QLatin1String(screen.kind))
            return &screen;
    }
    return nullptr;
}

void ScreenRegistry::add(const Screen &screen)
{
    // A kind already known is dropped without notice, so the first entry wins: adding a second
    // "FaqView" changes nothing. The struct is copied but the characters behind its kind pointer
    // are not.
    if (!find(QLatin1String(screen.kind)))
        added().append(screen);
}

bool ScreenRegistry::keptAlive(const QString &kind)
{
    const Screen *screen = find(kind);
    // An unknown kind counts as not kept alive.
    return screen && screen->keptAlive;
}

QUrl ScreenRegistry::layout(const QString &kind)
{
    // Nothing is looked up: "FaqView" gives a path ending in views/FaqView.qml, and an
    // unregistered kind gets a URL just as readily.
    return QUrl(QStringLiteral("qrc:/qt/qml/MyKuvero/views/%1.qml").arg(kind));
}

QStringList ScreenRegistry::kinds()
{
    // Kinds brought in through add are left out.
    QStringList out;
    for (const Screen &screen : kScreens)
        out.append(QLatin1String(screen.kind));
    return out;
}
