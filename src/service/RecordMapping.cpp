/*
 * Builds records from the elements of a decoded reply and appends them, or plain texts and page
 * numbers, to observable lists. One helper walks an element's children once and hands each known
 * field to a switch by its number; the other gathers repeated children up to a limit. A list is
 * put together in full before the target's append is called, so the target is touched once per
 * call. The mapping functions keep no state between calls and return objects made with new and no
 * parent.
 */
#include "service/RecordMapping.h"

#include "vo/GlossaryVO.h"
#include "vo/IngredientVO.h"
#include "vo/InstructionVO.h"
#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"
#include "vo/UserVO.h"

namespace RecordMapping {

namespace {
// Walks the children once; `set(field, child)` gets each field's first
// element. `fields` names the elements in the order of the field numbers.
template<size_t N, typename Set>
void readFields(const ReplyNode &element, const QStringView (&fields)[N], Set set)
{
    // 1u << i is defined only for i below 32, the width of seen.
    static_assert(N <= 32, "one bit per field");
    quint32 seen = 0;
    for (ReplyNode child = element.firstChild(); child; child = child.nextSibling()) {
        const QStringView name = child.nameView();
        for (size_t i = 0; i < N; ++i) {
            if (name == fields[i]) {
                // With two name children in a recipe, the first sets bit 1 and is delivered; the
                // second finds the bit set and is skipped, even when the first was empty.
                if (!(seen & (1u << i))) {
                    seen |= 1u << i;
                    set(int(i), child);
                }
                break;
            }
        }
    }
}

QVariant asItem(QObject *record)
{
    // Stored as a plain QObject pointer for every record type, so readers of the list unpack one
    // type; the variant does not own the object.
    return QVariant::fromValue(record);
}

// `make(child)` for each child called `name`, in document order, up to `cap`.
template<typename Make>
QList<QVariant> capped(const ReplyNode &parent, QStringView name, int cap, Make make)
{
    QList<QVariant> items;
    // The cap counts matches, not children, and stops the walk itself: with a cap of 500, nothing
    // after the 500th match is visited or built.
    for (ReplyNode child = parent.firstChild(); child && items.size() < cap; child = child.nextSibling()) {
        if (child.nameView() == name)
            items.append(make(child));
    }
    return items;
}
} // namespace

KuveroesVO *recipeFromElement(const ReplyNode &recipe, CreatedOn createdOn)
{
    // The position here is the case number below, so a name can't be moved or inserted without
    // renumbering the switch. The mix of underscores and hyphens matters, since names are compared
    // exactly.
    static const QStringView fields[] = {u"recipe_id", u"name",      u"description", u"serving",
                                         u"user_name", u"picture_url", u"category-id", u"user-id",
                                         u"note_id",   u"picture-id", u"updated-on",  u"created_on",
                                         u"created-on"};
    // Both spellings are delivered, as 11 and 12, and both land in the default case; the one that
    // wasn't asked for is dropped there. With Hyphen, a created_on value never stands in for a
    // missing created-on.
    const int createdField = createdOn == CreatedOn::Underscore ? 11 : 12;
    auto *record = new KuveroesVO;
    readFields(recipe, fields, [&](int field, const ReplyNode &child) {
        switch (field) {
        case 0: record->setKuveroId(child.toInt()); break;
        case 1: record->setKuveroName(child.text()); break;
        case 2: record->setKuveroDescription(child.text()); break;
        case 3: record->setKuveroServing(child.text()); break;
        case 4: record->setUserName(child.text()); break;
        case 5: record->setImageURL(child.text()); break;
        case 6: record->setCategoryId(child.toInt()); break;
        case 7: record->setUserId(child.toInt()); break;
        case 8: record->setNoteId(child.toInt()); break;
        case 9: record->setPictureId(child.toInt()); break;
        case 10: record->setUpdatedOn(child.text()); break;
        default:
            if (field == createdField)
                record->setCreatedOn(child.text());
            break;
        }
    });
    return record;
}

GlossaryVO *glossaryFromElement(const ReplyNode &glossary)
{
    static const QStringView fields[] = {u"glossary_id", u"title",     u"description",
                                         u"created_on",  u"user_name", u"picture_url"};
    auto *record = new GlossaryVO;
    readFields(glossary, fields, [&](int field, const ReplyNode &child) {
        switch (field) {
        case 0: record->setGlossaryId(child.toInt()); break;
        case 1: record->setGlossaryTitle(child.text()); break;
        case 2: record->setGlossaryDescription(child.text()); break;
        case 3: record->setCreatedOn(child.text()); break;
        case 4: record->setUserName(child.text()); break;
        case 5: record->setPictureUrl(child.text()); break;
        }
    });
    return record;
}

UserVO *serviceUserFromElement(const ReplyNode &user)
{
    // This element says id where the social one says user_id; read with the wrong mapping, the id
    // would stay at its default.
    static const QStringView fields[] = {u"id",       u"login",  u"crypted-password", u"email",     u"job",
                                         u"location", u"birthday", u"membership",     u"created-at"};
    auto *record = new UserVO;
    readFields(user, fields, [&](int field, const ReplyNode &child) {
        switch (field) {
        case 0: record->setUserId(child.toInt()); break;
        case 1: record->setUserLogin(child.text()); break;
        case 2: record->setPassword(child.text()); break;
        case 3: record->setEmail(child.text()); break;
        case 4: record->setJob(child.text()); break;
        case 5: record->setLocation(child.text()); break;
        case 6: record->setBirthday(child.text()); break;
        case 7: record->setMembership(child.text()); break;
        case 8: record->setCreatedOn(child.text()); break;
        }
    });
    return record;
}

UserVO *socialUserFromElement(const ReplyNode &user)
{
    // Only these three are set; the other UserVO fields keep their defaults.
    static const QStringView fields[] = {u"user_id", u"email", u"login"};
    auto *record = new UserVO;
    readFields(user, fields, [&](int field, const ReplyNode &child) {
        switch (field) {
        case 0: record->setUserId(child.toInt()); break;
        case 1: record->setEmail(child.text()); break;
        case 2: record->setUserLogin(child.text()); break;
        }
    });
    return record;
}

IngredientVO *ingredientFromElement(const ReplyNode &ingredient)
{
    auto *record = new IngredientVO;
    // Without a name element the setter isn't called, whereas the id is set in either case.
    if (const ReplyNode name = ingredient.child(u"name"))
        record->setIngredientName(name.text());
    record->setIngredientId(ingredient.integer(u"ingredient_id"));
    return record;
}

InstructionVO *instructionFromElement(const ReplyNode &instruction)
{
    auto *record = new InstructionVO;
    if (const ReplyNode name = instruction.child(u"name"))
        record->setInstructionName(name.text());
    record->setInstructionId(instruction.integer(u"instruction_id"));
    return record;
}

int totalPages(const ReplyNode &list)
{
    const ReplyNode total = list.child(u"total_pages");
    if (!total)
        return 0;
    // toInteger reads leading digits: "12" gives 12, "abc" gives 0, and "-3" gives -3, which qMax
    // raises to 0.
    return qMax(0, ReplyNode::toInteger(total.text()));
}

void appendIngredients(const ReplyNode &recipe, ObservableList *target, Lines lines)
{
    // Only the first ingredients group is read. A missing one gives a null node, which has no
    // children, so an empty list is appended.
    target->append(capped(recipe.child(u"ingredients"), u"ingredient", kMaxLines, [lines](const ReplyNode &line) {
        return lines == Lines::Texts ? QVariant(line.text(u"name")) : asItem(ingredientFromElement(line));
    }));
}

void appendInstructions(const ReplyNode &recipe, ObservableList *target, Lines lines)
{
    target->append(capped(recipe.child(u"instructions"), u"instruction", kMaxLines, [lines](const ReplyNode &line) {
        return lines == Lines::Texts ? QVariant(line.text(u"name")) : asItem(instructionFromElement(line));
    }));
}

bool appendRecipes(const Reply &reply, ObservableList *target, CreatedOn createdOn)
{
    // Success depends on the root's name alone: an empty recipes element appends an empty list and
    // still returns true.
    const ReplyNode recipes = reply.root(u"recipes");
    if (!recipes)
        return false;
    target->append(capped(recipes, u"recipe", kMaxRecords, [createdOn](const ReplyNode &child) {
        return asItem(recipeFromElement(child, createdOn));
    }));
    return true;
}

bool appendGlossaries(const Reply &reply, ObservableList *target)
{
    const ReplyNode glossaries = reply.root(u"glossaries");
    if (!glossaries)
        return false;
    target->append(capped(glossaries, u"glossary", kMaxRecords, [](const ReplyNode &child) {
        return asItem(glossaryFromElement(child));
    }));
    return true;
}

void appendPageNumbers(ObservableList *target, int count)
{
    // A zero or negative count passes through here, reserves nothing and skips the loop; 3 gives
    // 1, 2, 3.
    count = qMin(count, kMaxPageNumbers);
    QList<QVariant> numbers;
    numbers.reserve(qMax(0, count));
    for (int page = 1; page <= count; ++page)
        numbers.append(page);
    target->append(numbers);
}

} // namespace RecordMapping
