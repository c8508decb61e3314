#pragma once

#include <QImage>
#include <QTemporaryDir>

#include "AppHarness.h"
#include "service/RecordMapping.h"
#include "views/authoring/IngredientsListsItemRenderer.h"
#include "views/authoring/InstructionListItemRenderer.h"
#include "vo/IngredientVO.h"
#include "vo/InstructionVO.h"
#include "vo/KuveroesVO.h"
#include "vo/LineVO.h"
#include "vo/ObservableList.h"
#include "vo/UserVO.h"

// The signed-in user "chef" (id 7) with three own recipes, ids 11..13, in
// kuveresArray, as the user's home leaves them.
namespace Authoring {

inline void signIn(AppHarness &h, int userId = 7, const QString &login = QStringLiteral("chef"))
{
    auto *user = new UserVO;
    user->setUserId(userId);
    user->setUserLogin(login);
    user->setEmail(login + QStringLiteral("@example.com"));
    h.locator()->setCurrentUser(user);
}

// A recipe list as the service sends it, written by `author` with id `authorId`.
inline QByteArray recipesBy(int count, int firstId, const QString &author, int authorId)
{
    QByteArray out = "<recipes>";
    for (int i = 0; i < count; ++i) {
        QByteArray one = Xml::recipe(firstId + i, QStringLiteral("Recipe %1").arg(firstId + i), author);
        one.replace("<user-id type=\"integer\">7</user-id>",
                    "<user-id type=\"integer\">" + QByteArray::number(authorId) + "</user-id>");
        out += one;
    }
    return out + "</recipes>";
}

// kuveresArray := a new list filled from `xml`, as a screen that loads it would.
inline void fillKuveres(AppHarness &h, const QByteArray &xml)
{
    auto *list = new ObservableList;
    h.locator()->setKuveresArray(list);
    RecordMapping::appendRecipes(Reply::decode(xml), list);
}

inline KuveroesVO *recordAt(AppHarness &h, int index)
{
    return h.locator()->kuveresArray()->objectAt<KuveroesVO>(index);
}

inline IngredientVO *ingredient(int id, const QString &name)
{
    auto *line = new IngredientVO;
    line->setIngredientId(id);
    line->setIngredientName(name);
    return line;
}

inline InstructionVO *instruction(int id, const QString &name)
{
    auto *line = new InstructionVO;
    line->setInstructionId(id);
    line->setInstructionName(name);
    return line;
}

// Own recipes 11..13; the one at `index` gets lines as the recipe screen
// leaves them: ingredients 101..103, instructions 201..202.
inline KuveroesVO *ownRecipes(AppHarness &h, int index = 1)
{
    signIn(h);
    fillKuveres(h, recipesBy(3, 11, QStringLiteral("chef"), 7));
    h.locator()->setUserRecipesArrayIndex(index);
    KuveroesVO *record = recordAt(h, index);
    record->recepiIngredientsArray()->append(ingredient(101, QStringLiteral("2 cawan beras")));
    record->recepiIngredientsArray()->append(ingredient(102, QStringLiteral("1 biji kelapa")));
    record->recepiIngredientsArray()->append(ingredient(103, QStringLiteral("garam")));
    record->recepiInstructionsArray()->append(instruction(201, QStringLiteral("Basuh beras")));
    record->recepiInstructionsArray()->append(instruction(202, QStringLiteral("Masak 20 minit")));
    return record;
}

inline QStringList names(ObservableList *lines)
{
    QStringList out;
    for (int i = 0; lines && i < lines->count(); ++i) {
        QObject *line = lines->objectAt(i);
        if (auto *a = qobject_cast<IngredientVO *>(line))
            out << a->ingredientName();
        else if (auto *b = qobject_cast<InstructionVO *>(line))
            out << b->instructionName();
    }
    return out;
}

inline void clearRowFlags()
{
    IngredientsListsItemRenderer::setIsDelete(false);
    InstructionListItemRenderer::setIsDelete(false);
}

// A small picture file on disk.
// How far a line got on its way to the service ("" once stored).
inline QByteArray stateOf(ObservableList *lines, int index)
{
    auto *line = lines->objectAt<LineVO>(index);
    return line ? line->sendState().toUtf8() : QByteArray("<none>");
}

inline QString writePicture(const QTemporaryDir &dir, const QString &name = QStringLiteral("photo.png"),
                            QSize size = QSize(320, 240))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

} // namespace Authoring
