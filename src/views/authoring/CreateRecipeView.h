/*
 * Holds the state of the new-recipe form and runs its asynchronous jobs: picking a photo,
 * uploading it and creating the recipe. A usable pick sets m_file, the finished upload asks the
 * service for picture_id, and that id goes out with create_recipe. The photo buttons are disabled
 * from the upload press until the upload fails or the picture_id request settles, and no recipe is
 * sent in that time. The reply to create_recipe becomes a new record in the model's list.
 */
#pragma once

#include <QPointer>
#include <QUrl>

#include "components/TextInputHint.h"
#include "service/ServiceRequest.h"
#include "views/FormView.h"

class FileUpload;

// Page 1 of writing a new recipe: name, serving, description, an optional
// photo (picked, previewed, uploaded), then create_recipe.
class CreateRecipeView : public FormView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CreateRecipeViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(TextInputHint *recipeNameTI READ recipeNameTI CONSTANT)
    Q_PROPERTY(TextInputHint *servingTI READ servingTI CONSTANT)
    Q_PROPERTY(TextInputHint *tagTI READ tagTI CONSTANT)
    Q_PROPERTY(QString descriptionTA READ descriptionTA WRITE setDescriptionTA NOTIFY descriptionTAChanged)
    Q_PROPERTY(QUrl imgPhoto READ imgPhoto NOTIFY imgPhotoChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(bool photoButtonsEnabled READ photoButtonsEnabled NOTIFY photoButtonsEnabledChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY uploadChanged)
    // 0 to 1: up to kWrittenShare while the photo is written to the network,
    // full once the service has answered.
    Q_PROPERTY(qreal uploadProgress READ uploadProgress NOTIFY uploadChanged)

public:
    explicit CreateRecipeView(QObject *parent = nullptr);

    // With 50 of 100 bytes written the bar stands at 0.95 * 0.5 = 0.475, and with all of them at
    // 0.95; only upload_completedHandler sets 1.
    static constexpr qreal kWrittenShare = 0.95;

    TextInputHint *recipeNameTI() const { return m_recipeNameTI; }
    TextInputHint *servingTI() const { return m_servingTI; }
    TextInputHint *tagTI() const { return m_tagTI; }
    QString descriptionTA() const { return m_descriptionTA; }
    void setDescriptionTA(const QString &text);
    QUrl imgPhoto() const { return m_file; }
    QString statusText() const { return m_statusText; }
    bool photoButtonsEnabled() const { return m_photoButtonsEnabled; }
    bool uploading() const { return m_uploading; }
    qreal uploadProgress() const { return m_uploadProgress; }

    QUrl file() const { return m_file; }
    // The id of the uploaded picture; empty until a picture_id reply gave one.
    QString uploadedPictureId() const { return m_uploadedPictureId; }

    Q_INVOKABLE void attachImageButton_clickHandler();
    Q_INVOKABLE void uploadImageButton_clickHandler();
    Q_INVOKABLE void createRecipeButton_clickHandler();
    Q_INVOKABLE void createRecipePageBackButton_clickHandler();

signals:
    void descriptionTAChanged();
    void imgPhotoChanged();
    void statusTextChanged();
    void photoButtonsEnabledChanged();
    void uploadChanged();

private:
    void picker_pickedHandler(const QUrl &file);
    void picker_cancelledHandler();
    void upload_startedHandler();
    void upload_progressHandler(qint64 sent, qint64 total);
    void upload_completedHandler();
    void upload_failedHandler(const QString &reason);
    void getPictureIdService_resultHandler(const Reply &reply);
    void createRecipeService_resultHandler(const Reply &reply);
    void createRecipeService_faultHandler();

    void setStatusText(const QString &text);
    void setPhotoButtonsEnabled(bool enabled);
    // Emits only on a change. Both progress values are compared with 1 added, because
    // qFuzzyCompare does not work when one side is 0.
    void setUploading(bool uploading, qreal progress);

    TextInputHint *m_recipeNameTI;
    TextInputHint *m_servingTI;
    TextInputHint *m_tagTI;
    QString m_descriptionTA;
    QString m_statusText;
    bool m_photoButtonsEnabled = true;
    bool m_uploading = false;
    qreal m_uploadProgress = 0;
    // Set just before pick() and cleared by the first answer, so an answer to a pick started
    // elsewhere is ignored.
    bool m_picking = false;

    QUrl m_file;
    // While this is empty, create_recipe sends the word null in its place.
    QString m_uploadedPictureId;
    // Made at the first upload and then reused, so its signals are connected once.
    FileUpload *m_upload = nullptr;
    ServiceRequest *getPictureIdService;
    ServiceRequest *createRecipeService;
};
