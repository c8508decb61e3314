/*
 * Lets one test body run against any of the four recipe screens by passing the screen's kind as a
 * string. A test calls open() before it pushes the screen, so that the model already holds the
 * list and index the screen reads; signIn() and detailXml() supply the user and the service's
 * reply. The list and index functions branch on the same names, so a new screen has to be added to
 * each of them and to kinds().
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "AppHarness.h"
#include "vo/KuveroesVO.h"
#include "vo/UserVO.h"

// Shared pieces of the recipe-screen tests: which list and index each of the
// four screens reads, records to put there, and the detail reply.
namespace Detail {

// Any kind not named here falls through to the user's own recipes, so a misspelt kind gives that
// list and no error.
inline ObservableList *listFor(KuveroModelLocator *m, const QString &kind)
{
    if (kind == u"SearchedRecipeDetailView")
        return m->searchedKuveroArray();
    if (kind == u"LatestRecipeDetailView")
        return m->latestKuveresArray();
    if (kind == u"ListOfKuveroDetailView")
        return m->listOfKuveresArray();
    return m->kuveresArray();
}

// Must pair kinds with lists exactly as listFor() does, or a test would fill one list and read
// another.
inline void setList(KuveroModelLocator *m, const QString &kind, ObservableList *list)
{
    if (kind == u"SearchedRecipeDetailView")
        m->setSearchedKuveroArray(list);
    else if (kind == u"LatestRecipeDetailView")
        m->setLatestKuveresArray(list);
    else if (kind == u"ListOfKuveroDetailView")
        m->setListOfKuveresArray(list);
    else
        m->setKuveresArray(list);
}

// Each screen keeps its own index, so moving in one list leaves the position in the others alone.
inline int indexFor(KuveroModelLocator *m, const QString &kind)
{
    if (kind == u"SearchedRecipeDetailView")
        return m->searchRecipeArrayIndex();
    if (kind == u"LatestRecipeDetailView")
        return m->latestKuvereArrayIndex();
    if (kind == u"ListOfKuveroDetailView")
        return m->indexListOfKuvero();
    return m->userRecipesArrayIndex();
}

inline void setIndex(KuveroModelLocator *m, const QString &kind, int index)
{
    if (kind == u"SearchedRecipeDetailView")
        m->setSearchRecipeArrayIndex(index);
    else if (kind == u"LatestRecipeDetailView")
        m->setLatestKuvereArrayIndex(index);
    else if (kind == u"ListOfKuveroDetailView")
        m->setIndexListOfKuvero(index);
    else
        m->setUserRecipesArrayIndex(index);
}

// The default userId is the one signIn() uses, so by default the signed-in user owns the recipe.
// The picture path holds the id: recipe 42 has picture/image/42/p.jpg, which a test must serve
// under that path.
inline KuveroesVO *recipe(int id, const QString &name, const QString &author = QStringLiteral("aminah"), int userId = 7)
{
    auto *r = new KuveroesVO;
    r->setKuveroId(id);
    r->setKuveroName(name);
    r->setKuveroDescription(QStringLiteral("Sedap dan mudah"));
    r->setKuveroServing(QStringLiteral("4 orang"));
    r->setUserName(author);
    r->setUserId(userId);
    r->setCreatedOn(QStringLiteral("2010-05-03"));
    r->setImageURL(QStringLiteral("picture/image/%1/p.jpg").arg(id));
    return r;
}

// A fresh list for the kind with the given recipes, the index at `index`.
inline void open(KuveroModelLocator *m, const QString &kind, const QList<KuveroesVO *> &records, int index)
{
    // The list is filled before it goes into the model, so whoever reacts to the change finds all
    // records in it.
    auto *list = new ObservableList;
    for (KuveroesVO *r : records)
        list->append(r);
    setList(m, kind, list);
    // The index is not checked against the list: missingRecipe() passes an empty list with index 3
    // to get the not-found screen.
    setIndex(m, kind, index);
}

// Signs in the user who owns recipes with userId 7.
inline void signIn(AppHarness &h, int userId = 7, const QString &login = QStringLiteral("aminah"))
{
    auto *user = new UserVO;
    user->setUserId(userId);
    user->setUserLogin(login);
    h.locator()->setCurrentUser(user);
    // The login is written to the settings as well as the model, with the id as text, so both
    // agree on who is signed in.
    h.settings.values.insert(QStringLiteral("userid"), QString::number(userId));
    h.settings.values.insert(QStringLiteral("userlogin"), login);
}

// The fetch_details reply. `ingredients`/`instructions` null: the group is missing.
inline QByteArray detailXml(int id, const QStringList &ingredients, const QStringList &instructions,
                            bool withIngredients = true, bool withInstructions = true)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<recipe><recipe_id>%1</recipe_id>"
                                 "<name>Recipe %1</name>").arg(id);
    // The flag alone decides whether the group exists. An empty list with the flag on still gives
    // an empty ingredients element, which is a different case from no element.
    if (withIngredients) {
        out += QStringLiteral("<ingredients>");
        // Ingredient ids count from 100 and instruction ids from 200, so the two cannot meet in
        // groups of up to 100. Escaping turns "Garam & gula" into "Garam &amp; gula"; without it
        // the XML would be malformed. The text goes in with the last arg(), so a percent sign in
        // it stays as it is.
        for (int i = 0; i < ingredients.size(); ++i)
            out += QStringLiteral("<ingredient><ingredient_id>%1</ingredient_id><name>%2</name></ingredient>")
                       .arg(100 + i)
                       .arg(ingredients.at(i).toHtmlEscaped());
        out += QStringLiteral("</ingredients>");
    }
    if (withInstructions) {
        out += QStringLiteral("<instructions>");
        for (int i = 0; i < instructions.size(); ++i)
            out += QStringLiteral("<instruction><instruction_id>%1</instruction_id><name>%2</name></instruction>")
                       .arg(200 + i)
                       .arg(instructions.at(i).toHtmlEscaped());
        out += QStringLiteral("</instructions>");
    }
    out += QStringLiteral("</recipe>");
    return out.toUtf8();
}

inline void addKinds()
{
    QTest::addColumn<QString>("kind");
}

inline const QStringList &kinds()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList all{QStringLiteral("SearchedRecipeDetailView"), QStringLiteral("LatestRecipeDetailView"),
                                 QStringLiteral("ListOfKuveroDetailView"), QStringLiteral("UserRecipeDetailView")};
    return all;
}

} // namespace Detail
