/*
 * Sends single recipe lines to the service and keeps the recipe's list in step. namesOf() picks
 * the endpoints and keys for a kind; add() and remove() each create one request under the list,
 * connect its two outcomes and then send. Adding changes the list when the reply arrives, whereas
 * removing changes it at once and undoes that on a fault. Either outcome releases the request with
 * deleteLater().
 */
#include "views/RecipeLines.h"

#include <QCoreApplication>
#include <QPointer>

#include "components/AlertPopUp.h"
#include "components/TextInputHint.h"
#include "service/RecordMapping.h"
#include "service/ServiceRequest.h"
#include "vo/IngredientVO.h"
#include "vo/InstructionVO.h"
#include "vo/ObservableList.h"

namespace {

// lineKey names the parameter that carries the sent text, and element the node read from the
// reply; for both kinds the two are the same word.
struct Names
{
    QString addEndpoint;
    QString lineKey;
    QString element;
    QString deleteEndpoint;
};

Names namesOf(RecipeLines::Kind kind)
{
    if (kind == RecipeLines::Kind::Ingredient)
        return {QStringLiteral("add_ingredient"), QStringLiteral("ingredient"), QStringLiteral("ingredient"),
                QStringLiteral("delete_ingredient")};
    return {QStringLiteral("add_instruction"), QStringLiteral("instruction"), QStringLiteral("instruction"),
            QStringLiteral("delete_instruction")};
}

// Answers 0 when the line is null or not of the class that goes with the kind, as qobject_cast
// then yields nullptr.
int lineId(RecipeLines::Kind kind, QObject *line)
{
    if (kind == RecipeLines::Kind::Ingredient) {
        auto *ingredient = qobject_cast<IngredientVO *>(line);
        return ingredient ? ingredient->ingredientId() : 0;
    }
    auto *instruction = qobject_cast<InstructionVO *>(line);
    return instruction ? instruction->instructionId() : 0;
}

void showFault()
{
    (new AlertPopUp)->show(RecipeLines::faultMessage());
}

} // namespace

QString RecipeLines::faultMessage()
{
    return QCoreApplication::translate("RecipeLines", "Error sending request, please check your internet connection!");
}

bool RecipeLines::add(Kind kind, TextInputHint *field, int recipeId, ObservableList *lines)
{
    if (!field || !lines)
        return false;
    const QString text = field->text();
    if (text.trimmed().isEmpty())
        return false;
    // Emptied after the text is copied; a field still empty later tells the fault handler that
    // nothing new was typed.
    field->setText(QString());

    const Names names = namesOf(kind);
    auto *request = new ServiceRequest(lines);
    // The field belongs to the screen and may be gone before the reply, so it is watched; the list
    // can't be, as it owns the request.
    QPointer<TextInputHint> typedInto(field);
    QObject::connect(request, &ServiceRequest::result, request, [=](const Reply &reply) {
        request->deleteLater();
        const ReplyNode node = reply.root(names.element);
        if (!node)
            return;
        if (kind == Kind::Ingredient)
            lines->append(RecordMapping::ingredientFromElement(node));
        else
            lines->append(RecordMapping::instructionFromElement(node));
    });
    QObject::connect(request, &ServiceRequest::fault, request, [=] {
        request->deleteLater();
        // Give the line back unless the user has started typing the next one.
        if (typedInto && typedInto->text().isEmpty())
            typedInto->setText(text);
        showFault();
    });
    request->send(names.addEndpoint,
                  {{QStringLiteral("recipe_id"), QString::number(recipeId)}, {names.lineKey, text}});
    return true;
}

bool RecipeLines::remove(Kind kind, ObservableList *lines, int index)
{
    if (!lines || index < 0 || index >= lines->count())
        return false;
    QObject *line = lines->objectAt(index);
    const int id = lineId(kind, line);
    // The line that followed it: where the line goes back if the delete fails.
    QPointer<QObject> next = lines->objectAt(index + 1);
    lines->takeAt(index);

    const Names names = namesOf(kind);
    auto *request = new ServiceRequest(lines);
    // Held by the request until the service has answered; freed with it.
    if (line && !line->parent())
        line->setParent(request);
    QPointer<QObject> held(line);
    QObject::connect(request, &ServiceRequest::result, request, [request](const Reply &) { request->deleteLater(); });
    QObject::connect(request, &ServiceRequest::fault, request, [=] {
        request->deleteLater();
        if (held) {
            // Released from the request, whose pending deletion would otherwise destroy the line
            // just put back.
            if (held->parent() == request)
                held->setParent(nullptr);
            // The neighbour gives the place even if the list has changed. Take B and then A out of
            // A, B, C: if B's delete fails, C is at 0 and B goes in at 0, where the old index 1
            // would put it after C. Without a neighbour the index is capped at the count.
            const int at = next ? lines->indexOf(QVariant::fromValue(next.data())) : -1;
            lines->insert(at >= 0 ? at : qMin(index, lines->count()), held.data());
        }
        showFault();
    });
    request->send(names.deleteEndpoint, {{QStringLiteral("id"), QString::number(id)}});
    return true;
}
