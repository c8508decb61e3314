/*
 * Fills a form from the signed-in user's current recipe and sends the edited text with
 * update_recipe. creationComplete remembers the record the form was built on, and a save goes out
 * only while that record is still the current one, so the text of one recipe is not written over
 * another. The reply adds a new record to the model's list and also brings the edited record up to
 * date.
 */
#include "views/authoring/EditRecipe1.h"

#include "components/AlertPopUp.h"
#include "shell/Settle.h"
#include "model/OwnRecipe.h"
#include "vo/CreateRecipeVO.h"
#include "vo/KuveroesVO.h"

EditRecipe1::EditRecipe1(QObject *parent)
    : FormView(parent)
    , m_recipeNameTI(new TextInputHint(this))
    , m_servingTI(new TextInputHint(this))
    , m_tagTI(new TextInputHint(this))
    , updateRecipeService(new ServiceRequest(this))
{
    connect(updateRecipeService, &ServiceRequest::result, this, &EditRecipe1::updateRecipeService_resultHandler);
    connect(updateRecipeService, &ServiceRequest::fault, this, &EditRecipe1::updateRecipeService_faultHandler);
}

void EditRecipe1::creationComplete()
{
    m_record = OwnRecipe::current(kuveroModelLocator);
    if (!m_record) {
        // Nothing of somebody else's recipe goes into the form.
        m_notice = OwnRecipe::refusal();
        emit noticeChanged();
        return;
    }
    m_recipeNameTI->setText(m_record->kuveroName());
    m_servingTI->setText(m_record->kuveroServing());
    setDescriptionTA(m_record->kuveroDescription());
    m_tagTI->setText(m_record->recipeTag());
}

void EditRecipe1::setDescriptionTA(const QString &text)
{
    // Stopping at an equal text keeps a binding that writes the value back from going round in
    // circles.
    if (m_descriptionTA == text)
        return;
    m_descriptionTA = text;
    emit descriptionTAChanged();
}

void EditRecipe1::saveRecipeButton_clickHandler()
{
    // One update at a time: m_savedRecord holds a single recipe, and a second send would replace
    // the one the first reply is matched against.
    if (Settle::busy(updateRecipeService))
        return;
    KuveroesVO *record = OwnRecipe::current(kuveroModelLocator);
    // The current recipe may have changed since the form was filled. A record destroyed meanwhile
    // reads as null through the QPointer and so fails the comparison too.
    if (!record || record != m_record) {
        (new AlertPopUp)->show(OwnRecipe::refusal());
        return;
    }
    m_savedRecord = record;
    setFaultLabel(QString());
    // The form has no field for the picture, so the record's own picture_id is sent back
    // unchanged.
    updateRecipeService->send(QStringLiteral("update_recipe"),
                              {{QStringLiteral("id"), QString::number(record->kuveroId())},
                               {QStringLiteral("name"), m_recipeNameTI->text()},
                               {QStringLiteral("serving"), m_servingTI->text()},
                               {QStringLiteral("description"), m_descriptionTA},
                               {QStringLiteral("picture_id"), QString::number(record->pictureId())}});
}

void EditRecipe1::updateRecipeService_resultHandler(const Reply &reply)
{
    const ReplyNode node = reply.root(u"recipe");
    if (!node)
        return;
    const int id = node.integer(u"recipe_id");
    kuveroModelLocator->setNewlyGeneratedRecipeId(id);
    auto *saved = new KuveroesVO;
    saved->setKuveroId(id);
    saved->setKuveroName(node.text(u"name"));
    saved->setKuveroDescription(node.text(u"description"));
    saved->setKuveroServing(node.text(u"serving"));
    kuveroModelLocator->createRecipe()->setRecipeVO(saved);
    kuveroModelLocator->kuveresArray()->append(saved);
    // The recipe itself shows what the service now holds, so the form built
    // again does not offer the old values for the next save.
    if (m_savedRecord && m_savedRecord->kuveroId() == id) {
        // Copied from the reply and not from the form, so the record also takes over anything the
        // service altered in the text.
        m_savedRecord->setKuveroName(saved->kuveroName());
        m_savedRecord->setKuveroDescription(saved->kuveroDescription());
        m_savedRecord->setKuveroServing(saved->kuveroServing());
    }
}

void EditRecipe1::updateRecipeService_faultHandler()
{
    // Refused in words: the form stays as typed, with the service's reason.
    if (sayRefusal(updateRecipeService))
        return;
    (new AlertPopUp)->show(tr("Error sending request, please check your internet connection!"));
}

void EditRecipe1::editdetailsButton_clickHandler()
{
    push(QStringLiteral("EditRecipe2"));
}

void EditRecipe1::createRecipePageBackButton_clickHandler()
{
    pop();
}
