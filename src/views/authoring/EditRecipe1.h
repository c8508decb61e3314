#pragma once

#include <QPointer>

#include "components/TextInputHint.h"
#include "service/ServiceRequest.h"
#include "views/FormView.h"

class KuveroesVO;

// Edits the name, serving and description of one of the signed-in user's
// recipes and saves them with update_recipe; its lines are on EditRecipe2.
class EditRecipe1 : public FormView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EditRecipe1Logic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(TextInputHint *recipeNameTI READ recipeNameTI CONSTANT)
    Q_PROPERTY(TextInputHint *servingTI READ servingTI CONSTANT)
    Q_PROPERTY(TextInputHint *tagTI READ tagTI CONSTANT)
    Q_PROPERTY(QString descriptionTA READ descriptionTA WRITE setDescriptionTA NOTIFY descriptionTAChanged)
    // Set when the record at the index is not the user's own.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    explicit EditRecipe1(QObject *parent = nullptr);

    TextInputHint *recipeNameTI() const { return m_recipeNameTI; }
    TextInputHint *servingTI() const { return m_servingTI; }
    TextInputHint *tagTI() const { return m_tagTI; }
    QString descriptionTA() const { return m_descriptionTA; }
    void setDescriptionTA(const QString &text);
    QString notice() const { return m_notice; }

    void creationComplete() override;

    Q_INVOKABLE void saveRecipeButton_clickHandler();
    Q_INVOKABLE void editdetailsButton_clickHandler();
    Q_INVOKABLE void createRecipePageBackButton_clickHandler();

signals:
    void descriptionTAChanged();
    void noticeChanged();

private:
    void updateRecipeService_resultHandler(const Reply &reply);
    void updateRecipeService_faultHandler();

    TextInputHint *m_recipeNameTI;
    TextInputHint *m_servingTI;
    TextInputHint *m_tagTI;
    QString m_descriptionTA;
    QString m_notice;
    QPointer<KuveroesVO> m_record;      // the recipe this page was built on
    QPointer<KuveroesVO> m_savedRecord; // the recipe of the last update sent
    ServiceRequest *updateRecipeService;
};
