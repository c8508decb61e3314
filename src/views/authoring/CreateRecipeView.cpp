#include "views/authoring/CreateRecipeView.h"

#include "components/AlertPopUp.h"
#include "platform/PicturePicker.h"
#include "shell/Settle.h"
#include "platform/Platform.h"
#include "service/FileUpload.h"
#include "vo/KuveroesVO.h"
#include "vo/UserVO.h"

CreateRecipeView::CreateRecipeView(QObject *parent)
    : FormView(parent)
    , m_recipeNameTI(new TextInputHint(this))
    , m_servingTI(new TextInputHint(this))
    , m_tagTI(new TextInputHint(this))
    , getPictureIdService(new ServiceRequest(this))
    , createRecipeService(new ServiceRequest(this))
{
    // A picture_id fault keeps the previous id and shows nothing; either way
    // the upload has settled and the buttons come back.
    connect(getPictureIdService, &ServiceRequest::result, this, &CreateRecipeView::getPictureIdService_resultHandler);
    connect(getPictureIdService, &ServiceRequest::fault, this, [this] { setPhotoButtonsEnabled(true); });
    connect(createRecipeService, &ServiceRequest::result, this, &CreateRecipeView::createRecipeService_resultHandler);
    connect(createRecipeService, &ServiceRequest::fault, this, &CreateRecipeView::createRecipeService_faultHandler);
}

void CreateRecipeView::setDescriptionTA(const QString &text)
{
    if (m_descriptionTA == text)
        return;
    m_descriptionTA = text;
    emit descriptionTAChanged();
}

void CreateRecipeView::attachImageButton_clickHandler()
{
    PicturePicker *picker = Platform::picturePicker();
    if (!picker || !picker->canBrowse()) {
        setStatusText(tr("Camera roll not supported on this device."));
        return;
    }
    // The picker is shared: only answers to our own pick count.
    connect(picker, &PicturePicker::picked, this, &CreateRecipeView::picker_pickedHandler, Qt::UniqueConnection);
    connect(picker, &PicturePicker::cancelled, this, &CreateRecipeView::picker_cancelledHandler, Qt::UniqueConnection);
    m_picking = true;
    picker->pick();
}

void CreateRecipeView::picker_pickedHandler(const QUrl &file)
{
    if (!m_picking)
        return;
    m_picking = false;
    // The new pick replaces the old one, and so do the messages about it:
    // a file that cannot be used says so and leaves no photo to upload.
    const QString reason = FileUpload::unusableReason(file);
    m_file = reason.isEmpty() ? file : QUrl();
    emit imgPhotoChanged();
    setUploading(false, 0);
    setStatusText(reason);
}

void CreateRecipeView::picker_cancelledHandler()
{
    m_picking = false;
}

void CreateRecipeView::uploadImageButton_clickHandler()
{
    setPhotoButtonsEnabled(false);
    if (m_file.isEmpty()) {
        setStatusText(tr("ERROR: zero-byte file"));
        setPhotoButtonsEnabled(true);
        return;
    }
    if (!m_upload) {
        m_upload = Platform::makeFileUpload(this);
        connect(m_upload, &FileUpload::started, this, &CreateRecipeView::upload_startedHandler);
        connect(m_upload, &FileUpload::progress, this, &CreateRecipeView::upload_progressHandler);
        connect(m_upload, &FileUpload::completed, this, &CreateRecipeView::upload_completedHandler);
        connect(m_upload, &FileUpload::failed, this, &CreateRecipeView::upload_failedHandler);
    }
    // Refused before anything was sent: failed() has said why.
    m_upload->start(m_file);
}

void CreateRecipeView::upload_startedHandler()
{
    setUploading(true, 0);
    setStatusText(tr("Uploading..."));
}

void CreateRecipeView::upload_progressHandler(qint64 sent, qint64 total)
{
    // Bytes handed to the network are not bytes the service has taken: the
    // bar stops short of full until the service answers.
    if (m_uploading && total > 0)
        setUploading(true, kWrittenShare * qBound(0.0, qreal(sent) / qreal(total), 1.0));
}

void CreateRecipeView::upload_completedHandler()
{
    // The buttons (creating the recipe included) wait for the new picture's id.
    setUploading(false, 1);
    setStatusText(tr("Photo Uploaded"));
    getPictureIdService->send(QStringLiteral("picture_id"));
}

void CreateRecipeView::upload_failedHandler(const QString &reason)
{
    setUploading(false, 0);
    setPhotoButtonsEnabled(true);
    setStatusText(reason);
}

void CreateRecipeView::getPictureIdService_resultHandler(const Reply &reply)
{
    setPhotoButtonsEnabled(true);
    const ReplyNode picture = reply.root(u"picture");
    if (!picture)
        return;
    const QString id = picture.text(u"picture_id").trimmed();
    if (!id.isEmpty())
        m_uploadedPictureId = id;
}

void CreateRecipeView::createRecipeButton_clickHandler()
{
    // A running upload is waited for, and one recipe is made per press.
    if (!m_photoButtonsEnabled || Settle::busy(createRecipeService))
        return;
    UserVO *user = kuveroModelLocator->currentUser();
    setFaultLabel(QString());
    createRecipeService->send(
        QStringLiteral("create_recipe"),
        {{QStringLiteral("name"), m_recipeNameTI->text()},
         {QStringLiteral("serving"), m_servingTI->text()},
         {QStringLiteral("description"), m_descriptionTA},
         {QStringLiteral("picture_id"), m_uploadedPictureId.isEmpty() ? QStringLiteral("null") : m_uploadedPictureId},
         {QStringLiteral("user_id"), QString::number(user ? user->userId() : 0)}});
}

void CreateRecipeView::createRecipeService_resultHandler(const Reply &reply)
{
    if (reply.isEmpty())
        return;
    if (const ReplyNode node = reply.root(u"recipe")) {
        const int id = node.integer(u"recipe_id");
        kuveroModelLocator->setNewlyGeneratedRecipeId(id);
        auto *record = new KuveroesVO;
        record->setKuveroId(id);
        record->setKuveroName(node.text(u"name"));
        record->setKuveroDescription(node.text(u"description"));
        record->setKuveroServing(node.text(u"serving"));
        record->setUserId(node.integer(u"user_id"));
        // The author is the signed-in user: page 2 recognises the record as
        // theirs even when the reply carries no user id.
        if (UserVO *user = kuveroModelLocator->currentUser())
            record->setUserName(user->userLogin());
        ObservableList *list = kuveroModelLocator->kuveresArray();
        list->append(record);
        kuveroModelLocator->setUserRecipesArrayIndex(list->count() - 1);
    }
    (new AlertPopUp)->show(tr("Kuvero yang telah berjaya dicipta, tekan OK untuk menambah bahan dan arahan"),
                           QStringLiteral("pushForward"));
}

void CreateRecipeView::createRecipeService_faultHandler()
{
    // Refused in words: the form stays as typed, with the service's reason.
    if (sayRefusal(createRecipeService))
        return;
    (new AlertPopUp)->show(tr("Ralat menghantar permintaan, sila semak sambungan internet anda!"));
}

void CreateRecipeView::createRecipePageBackButton_clickHandler()
{
    pop();
}

void CreateRecipeView::setStatusText(const QString &text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit statusTextChanged();
}

void CreateRecipeView::setPhotoButtonsEnabled(bool enabled)
{
    if (m_photoButtonsEnabled == enabled)
        return;
    m_photoButtonsEnabled = enabled;
    emit photoButtonsEnabledChanged();
}

void CreateRecipeView::setUploading(bool uploading, qreal progress)
{
    if (m_uploading == uploading && qFuzzyCompare(m_uploadProgress + 1, progress + 1))
        return;
    m_uploading = uploading;
    m_uploadProgress = progress;
    emit uploadChanged();
}
