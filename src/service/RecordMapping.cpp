#include "service/RecordMapping.h"

#include "vo/GlossaryVO.h"
#include "vo/IngredientVO.h"
#include "vo/InstructionVO.h"
#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"
#include "vo/UserVO.h"

namespace RecordMapping {

KuveroesVO *recipeFromElement(const ReplyNode &recipe, CreatedOn createdOn)
{
    auto *record = new KuveroesVO;
    for (const ReplyNode &child : recipe.children()) {
        const QString name = child.name();
        if (name == u"recipe_id")
            record->setKuveroId(ReplyNode::toInteger(child.text()));
        else if (name == u"name")
            record->setKuveroName(child.text());
        else if (name == u"description")
            record->setKuveroDescription(child.text());
        else if (name == u"serving")
            record->setKuveroServing(child.text());
        else if (name == u"user_name")
            record->setUserName(child.text());
        else if (name == u"picture_url")
            record->setImageURL(child.text());
        else if (name == u"category-id")
            record->setCategoryId(ReplyNode::toInteger(child.text()));
        else if (name == u"user-id")
            record->setUserId(ReplyNode::toInteger(child.text()));
        else if (name == u"note_id")
            record->setNoteId(ReplyNode::toInteger(child.text()));
        else if (name == u"picture-id")
            record->setPictureId(ReplyNode::toInteger(child.text()));
        else if (name == u"updated-on")
            record->setUpdatedOn(child.text());
        else if ((createdOn == CreatedOn::Underscore && name == u"created_on")
                 || (createdOn == CreatedOn::Hyphen && name == u"created-on"))
            record->setCreatedOn(child.text());
    }
    return record;
}

GlossaryVO *glossaryFromElement(const ReplyNode &glossary)
{
    auto *record = new GlossaryVO;
    for (const ReplyNode &child : glossary.children()) {
        const QString name = child.name();
        if (name == u"glossary_id")
            record->setGlossaryId(ReplyNode::toInteger(child.text()));
        else if (name == u"title")
            record->setGlossaryTitle(child.text());
        else if (name == u"description")
            record->setGlossaryDescription(child.text());
        else if (name == u"created_on")
            record->setCreatedOn(child.text());
        else if (name == u"user_name")
            record->setUserName(child.text());
        else if (name == u"picture_url")
            record->setPictureUrl(child.text());
    }
    return record;
}

UserVO *serviceUserFromElement(const ReplyNode &user)
{
    auto *record = new UserVO;
    for (const ReplyNode &child : user.children()) {
        const QString name = child.name();
        if (name == u"id")
            record->setUserId(ReplyNode::toInteger(child.text()));
        else if (name == u"login")
            record->setUserLogin(child.text());
        else if (name == u"crypted-password")
            record->setPassword(child.text());
        else if (name == u"email")
            record->setEmail(child.text());
        else if (name == u"job")
            record->setJob(child.text());
        else if (name == u"location")
            record->setLocation(child.text());
        else if (name == u"birthday")
            record->setBirthday(child.text());
        else if (name == u"membership")
            record->setMembership(child.text());
        else if (name == u"created-at")
            record->setCreatedOn(child.text());
    }
    return record;
}

UserVO *socialUserFromElement(const ReplyNode &user)
{
    auto *record = new UserVO;
    if (const ReplyNode id = user.child(u"user_id"))
        record->setUserId(ReplyNode::toInteger(id.text()));
    if (const ReplyNode email = user.child(u"email"))
        record->setEmail(email.text());
    if (const ReplyNode login = user.child(u"login"))
        record->setUserLogin(login.text());
    return record;
}

IngredientVO *ingredientFromElement(const ReplyNode &ingredient)
{
    auto *record = new IngredientVO;
    record->setIngredientName(ingredient.text(u"name"));
    record->setIngredientId(ingredient.integer(u"ingredient_id"));
    return record;
}

InstructionVO *instructionFromElement(const ReplyNode &instruction)
{
    auto *record = new InstructionVO;
    record->setInstructionName(instruction.text(u"name"));
    record->setInstructionId(instruction.integer(u"instruction_id"));
    return record;
}

int totalPages(const ReplyNode &list)
{
    const ReplyNode total = list.child(u"total_pages");
    if (!total || total.text().isEmpty())
        return 0;
    return ReplyNode::toInteger(total.text());
}

bool appendRecipes(const Reply &reply, ObservableList *target, CreatedOn createdOn)
{
    const ReplyNode recipes = reply.root(u"recipes");
    if (!recipes)
        return false;
    QList<QVariant> records;
    for (const ReplyNode &recipe : recipes.all(u"recipe"))
        records.append(QVariant::fromValue(static_cast<QObject *>(recipeFromElement(recipe, createdOn))));
    target->append(records);
    return true;
}

bool appendGlossaries(const Reply &reply, ObservableList *target)
{
    const ReplyNode glossaries = reply.root(u"glossaries");
    if (!glossaries)
        return false;
    QList<QVariant> records;
    for (const ReplyNode &glossary : glossaries.all(u"glossary"))
        records.append(QVariant::fromValue(static_cast<QObject *>(glossaryFromElement(glossary))));
    target->append(records);
    return true;
}

void appendPageNumbers(ObservableList *target, int count)
{
    QList<QVariant> numbers;
    for (int page = 1; page <= count; ++page)
        numbers.append(page);
    target->append(numbers);
}

} // namespace RecordMapping
