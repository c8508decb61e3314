#pragma once

// Everything the app does with a reply body: decode it, walk the whole tree,
// and run every record mapping on whatever root it has. Shared by the fuzz
// target and the corpus replay test.

#include <QByteArray>
#include <memory>
#include <vector>

#include "service/RecordMapping.h"
#include "service/Reply.h"
#include "vo/GlossaryVO.h"
#include "vo/IngredientVO.h"
#include "vo/InstructionVO.h"
#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"
#include "vo/UserVO.h"

// Whether two replies hold the same kind, text and tree.
inline bool sameReply(const Reply &a, const Reply &b)
{
    if (a.kind() != b.kind() || a.text() != b.text())
        return false;
    std::vector<std::pair<ReplyNode, ReplyNode>> pending;
    if (a.root() || b.root())
        pending.emplace_back(a.root(), b.root());
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (bool(x) != bool(y) || x.name() != y.name() || x.text() != y.text())
            return false;
        ReplyNode cx = x.firstChild(), cy = y.firstChild();
        for (; cx && cy; cx = cx.nextSibling(), cy = cy.nextSibling())
            pending.emplace_back(cx, cy);
        if (bool(cx) != bool(cy))
            return false;
    }
    return true;
}

inline qsizetype exerciseReply(const QByteArray &body)
{
    const Reply reply = Reply::decode(body);
    // The fast path for plain documents must read exactly as the general reader.
    if (!sameReply(reply, Reply::decodeWithGeneralReader(body)))
        __builtin_trap();
    qsizetype seen = reply.text().size();
    (void)reply.isText(u"No recipe found");

    // Walk every node without recursion.
    std::vector<ReplyNode> pending;
    if (const ReplyNode root = reply.root())
        pending.push_back(root);
    while (!pending.empty()) {
        const ReplyNode node = pending.back();
        pending.pop_back();
        seen += node.name().size() + node.text().size();
        seen += ReplyNode::toInteger(node.text()) & 1;
        for (ReplyNode child = node.firstChild(); child; child = child.nextSibling())
            pending.push_back(child);
    }

    ObservableList list;
    RecordMapping::appendRecipes(reply, &list, RecordMapping::CreatedOn::Underscore);
    RecordMapping::appendRecipes(reply, &list, RecordMapping::CreatedOn::Hyphen);
    RecordMapping::appendGlossaries(reply, &list);
    if (const ReplyNode recipes = reply.root(u"recipes"))
        RecordMapping::appendPageNumbers(&list, RecordMapping::totalPages(recipes));
    if (const ReplyNode recipe = reply.root(u"recipe")) {
        std::unique_ptr<KuveroesVO> record(RecordMapping::recipeFromElement(recipe));
        RecordMapping::appendIngredients(recipe, record->recepiIngredientsArray(), RecordMapping::Lines::Texts);
        RecordMapping::appendInstructions(recipe, record->recepiInstructionsArray(), RecordMapping::Lines::Records);
        seen += record->recepiIngredientsArray()->count() + record->recepiInstructionsArray()->count();
    }
    if (const ReplyNode user = reply.root(u"user")) {
        delete RecordMapping::serviceUserFromElement(user);
        delete RecordMapping::socialUserFromElement(user);
    }
    if (const ReplyNode ingredient = reply.root(u"ingredient"))
        delete RecordMapping::ingredientFromElement(ingredient);
    if (const ReplyNode instruction = reply.root(u"instruction"))
        delete RecordMapping::instructionFromElement(instruction);
    return seen + list.count();
}
