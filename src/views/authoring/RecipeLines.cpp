/*
 * Keeps the ingredient and instruction lines of a recipe in step with the service. An added line
 * is listed at once, and its send state tells how far it got: Sending, then Stored with an id,
 * Refused with the service's words, or Failed when it is unknown whether it was kept. Before a
 * failed line is sent again, fetch_details is asked whether the service already has it, to avoid
 * storing it twice. Answers may come after a line, page or recipe has gone, so the callbacks watch
 * these through QPointers.
 */
#include "views/authoring/RecipeLines.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include "components/AlertPopUp.h"
#include "components/TextInputHint.h"
#include "service/ServiceRequest.h"
#include "vo/IngredientVO.h"
#include "vo/InstructionVO.h"
#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"

namespace {

using RecipeLines::Kind;

struct Names
{
    QString addEndpoint;
    QString element; // also the query key of the line
    // The element that encloses the lines of this kind in a fetch_details reply.
    QString group;
    QString idElement;
    QString deleteEndpoint;
};

Names namesOf(Kind kind)
{
    if (kind == Kind::Ingredient)
        return {QStringLiteral("add_ingredient"), QStringLiteral("ingredient"), QStringLiteral("ingredients"),
                QStringLiteral("ingredient_id"), QStringLiteral("delete_ingredient")};
    return {QStringLiteral("add_instruction"), QStringLiteral("instruction"), QStringLiteral("instructions"),
            QStringLiteral("instruction_id"), QStringLiteral("delete_instruction")};
}

LineVO *lineAt(ObservableList *lines, int index)
{
    return lines ? lines->objectAt<LineVO>(index) : nullptr;
}

void showFault()
{
    (new AlertPopUp)->show(RecipeLines::faultMessage());
}

// A line that came back stored under an id another line was taken to hold:
// that other line was wrongly matched and is failed again.
void claimId(ObservableList *lines, LineVO *owner, int id)
{
    // Example: one "Salt" has failed and a second is still Sending when a reconcile finds id 7 and
    // gives it to the first. When the second's own answer then names 7, the first goes back to id
    // 0 and Failed, and the second keeps 7.
    for (int i = 0; i < lines->count(); ++i) {
        LineVO *other = lineAt(lines, i);
        if (other && other != owner && other->lineId() == id) {
            other->setLineId(0);
            other->setSend(LineVO::Send::Failed);
        }
    }
    owner->setLineId(id);
}

// Takes the failed lines of one kind that the service holds as stored; each
// of the service's lines answers for at most one line of ours.
void adopt(ObservableList *lines, const QList<ReplyNode> &stored, const QString &idElement)
{
    QSet<int> known;
    for (int i = 0; i < lines->count(); ++i)
        if (LineVO *line = lineAt(lines, i); line && line->lineId() != 0)
            known.insert(line->lineId());
    for (int i = 0; i < lines->count(); ++i) {
        LineVO *line = lineAt(lines, i);
        // A Sending line still awaits its own answer, and a Refused one is known not to be stored,
        // so neither is matched.
        if (!line || (line->send() != LineVO::Send::Failed && line->send() != LineVO::Send::Checking))
            continue;
        for (const ReplyNode &candidate : stored) {
            const int id = candidate.integer(idElement);
            if (id == 0 || known.contains(id) || candidate.text(u"name").trimmed() != line->lineName().trimmed())
                continue;
            // With two failed lines "Salt" and one stored under id 4, the first takes 4 and the
            // second stays failed.
            known.insert(id);
            line->setLineId(id);
            line->setLineName(candidate.text(u"name"));
            line->setSend(LineVO::Send::Stored);
            break;
        }
    }
}

void send(Kind kind, KuveroesVO *recipe, LineVO *line, QObject *context, RecipeLines::Refused refused)
{
    const Names names = namesOf(kind);
    QPointer<ObservableList> lines = RecipeLines::linesOf(recipe, kind);
    line->setSend(LineVO::Send::Sending);
    // Made with the recipe as parent, not the page, so the answer is still handled after the page
    // has closed.
    auto *request = new ServiceRequest(recipe);
    QPointer<LineVO> sent(line);
    QPointer<QObject> page(context);
    // Copied now, so that the refused callback gets the text that was sent even if the line is
    // renamed meanwhile.
    const QString text = line->lineName();
    QObject::connect(request, &ServiceRequest::result, request, [=](const Reply &reply) {
        request->deleteLater();
        if (!sent)
            return;
        const ReplyNode node = reply.root(names.element);
        const int id = node ? node.integer(names.idElement) : 0;
        if (id == 0) {
            // An answer that names no line: whether it was kept is unknown.
            sent->setSend(LineVO::Send::Failed);
            // Failed has to be set before this call, since adopt passes over a line still marked
            // Sending.
            RecipeLines::reconcile(recipe);
            return;
        }
        if (lines)
            claimId(lines, sent, id);
        if (const QString stored = node.text(u"name"); !stored.isEmpty())
            sent->setLineName(stored);
        sent->setSend(LineVO::Send::Stored);
    });
    QObject::connect(request, &ServiceRequest::fault, request, [=] {
        request->deleteLater();
        if (!sent)
            return;
        const QString words = request->refusalText();
        if (!words.isEmpty()) {
            // Refused in words: not stored, and worth saying why.
            sent->setSend(LineVO::Send::Refused, words);
            // The callback runs only while the page lives. If it returns true the line leaves the
            // list; otherwise the line stays, marked Refused.
            if (page && refused && refused(kind, text, words) && lines) {
                // Looked up afresh, because rows may have moved since the line was sent.
                const int at = lines->indexOf(QVariant::fromValue<QObject *>(sent.data()));
                if (at >= 0)
                    lines->removeAt(at);
            }
            return;
        }
        sent->setSend(LineVO::Send::Failed);
        RecipeLines::reconcile(recipe);
    });
    request->send(names.addEndpoint, {{QStringLiteral("recipe_id"), QString::number(recipe->kuveroId())},
                                      {names.element, text}});
}

} // namespace

QString RecipeLines::faultMessage()
{
    return QCoreApplication::translate("RecipeLines", "Error sending request, please check your internet connection!");
}

ObservableList *RecipeLines::linesOf(KuveroesVO *recipe, Kind kind)
{
    if (!recipe)
        return nullptr;
    return kind == Kind::Ingredient ? recipe->recepiIngredientsArray() : recipe->recepiInstructionsArray();
}

bool RecipeLines::add(Kind kind, TextInputHint *field, KuveroesVO *recipe, QObject *context, Refused refused)
{
    ObservableList *lines = linesOf(recipe, kind);
    if (!field || !lines)
        return false;
    const QString text = field->text();
    if (text.trimmed().isEmpty())
        return false;
    // Cleared only once the text is accepted; on the false returns above the user's input stays in
    // the field.
    field->setText(QString());

    LineVO *line = nullptr;
    if (kind == Kind::Ingredient) {
        auto *ingredient = new IngredientVO;
        ingredient->setIngredientName(text);
        line = ingredient;
    } else {
        auto *instruction = new InstructionVO;
        instruction->setInstructionName(text);
        line = instruction;
    }
    // Set before the append, so the row shows as sending from its first appearance.
    line->setSend(LineVO::Send::Sending);
    lines->append(line);
    send(kind, recipe, line, context, std::move(refused));
    return true;
}

bool RecipeLines::retry(Kind kind, KuveroesVO *recipe, int index, QObject *context, Refused refused)
{
    LineVO *line = lineAt(linesOf(recipe, kind), index);
    if (!line || line->send() != LineVO::Send::Failed)
        return false;
    // Checking blocks a delete and a second retry while the question is out, yet still lets adopt
    // match the line.
    line->setSend(LineVO::Send::Checking);
    QPointer<LineVO> waiting(line);
    QPointer<KuveroesVO> owner(recipe);
    QPointer<QObject> page(context);
    // adopt has run by the time this callback is called, so a line still Checking was not found at
    // the service, or no usable answer came.
    reconcile(recipe, [=](bool answered) {
        // Found at the service meanwhile, or deleted by the user.
        if (!waiting || !owner || waiting->send() != LineVO::Send::Checking
            || linesOf(owner, kind)->indexOf(QVariant::fromValue<QObject *>(waiting.data())) < 0)
            return;
        if (!answered) {
            waiting->setSend(LineVO::Send::Failed);
            if (page)
                showFault();
            return;
        }
        send(kind, owner, waiting, page, refused);
    });
    return true;
}

void RecipeLines::reconcile(KuveroesVO *recipe, std::function<void(bool answered)> done)
{
    // Without a recipe nothing is asked, and done is not called.
    if (!recipe)
        return;
    auto *request = new ServiceRequest(recipe);
    QPointer<KuveroesVO> owner(recipe);
    QObject::connect(request, &ServiceRequest::result, request, [=](const Reply &reply) {
        request->deleteLater();
        const ReplyNode detail = reply.root(u"recipe");
        if (owner && detail) {
            for (Kind kind : {Kind::Ingredient, Kind::Instruction}) {
                const Names names = namesOf(kind);
                adopt(linesOf(owner, kind), detail.child(names.group).all(names.element), names.idElement);
            }
        }
        // A reply without a recipe element counts as unanswered, so a retry then fails the line
        // and does not send it again.
        if (done)
            done(bool(detail));
    });
    QObject::connect(request, &ServiceRequest::fault, request, [=] {
        request->deleteLater();
        if (done)
            done(false);
    });
    request->send(QStringLiteral("fetch_details"), {{QStringLiteral("id"), QString::number(recipe->kuveroId())}});
}

bool RecipeLines::remove(Kind kind, KuveroesVO *recipe, int index)
{
    ObservableList *lines = linesOf(recipe, kind);
    LineVO *line = lineAt(lines, index);
    if (!line)
        return false;
    if (line->send() == LineVO::Send::Sending || line->send() == LineVO::Send::Checking)
        return false; // not answered yet: nothing to delete at the service
    if (line->lineId() == 0) {
        // Failed or refused, and not found at the service: only ours.
        lines->removeAt(index);
        return true;
    }
    const int id = line->lineId();
    // The line that followed it: where the line goes back if the delete fails.
    QPointer<QObject> next = lines->objectAt(index + 1);
    // Taken out before the service has answered, so the row disappears at once; the fault handler
    // below puts it back.
    lines->takeAt(index);

    const Names names = namesOf(kind);
    auto *request = new ServiceRequest(recipe);
    // Held by the request until the service has answered; freed with it.
    if (!line->parent())
        line->setParent(request);
    QPointer<LineVO> held(line);
    QPointer<ObservableList> list(lines);
    QObject::connect(request, &ServiceRequest::result, request, [request](const Reply &) { request->deleteLater(); });
    QObject::connect(request, &ServiceRequest::fault, request, [=] {
        request->deleteLater();
        // Already gone at the service: the delete has nothing left to do.
        if (request->faultStatus() == 404)
            return;
        if (held && list) {
            // The request is about to be deleted and would take its child with it, so the line is
            // released before it returns to the list.
            if (held->parent() == request)
                held->setParent(nullptr);
            // Example: C is taken from A B C D, so next is D. If A goes too before the fault, D is
            // at 1 and C is put back there, giving B C D. If D has gone, the old index is used,
            // capped at the list's end.
            const int at = next ? list->indexOf(QVariant::fromValue(next.data())) : -1;
            list->insert(at >= 0 ? at : qMin(index, list->count()), held.data());
        }
        showFault();
    });
    request->send(names.deleteEndpoint, {{QStringLiteral("id"), QString::number(id)}});
    // True means the line has left the list, not that the service has deleted it.
    return true;
}
