#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "service/ServiceRequest.h"
#include "shell/View.h"
#include "vo/KuveroesVO.h"

class SocialWebView;
Q_MOC_INCLUDE("platform/SocialWebView.h")

// The recipe screen, one family for the four lists a recipe is opened from.
// Each member passes its differences: the shared list and index it reads, its
// fault message and mode, how it stores the lines, and what back does.
//
// The shown record is looked up through the shared list and index every time
// it is used. The screen remembers which record it opened with: should the
// list be refilled while the screen lives, another recipe at the same index
// is never shown or acted on; the screen then shows an empty recipe.
//
// A screen pushed with a recipe record as its data shows that record instead
// (the author list opens its recipes so, being no list of its own here).
class RecipeDetailView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RecipeDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(KuveroesVO *record READ record NOTIFY recordChanged)
    Q_PROPERTY(bool recipeMissing READ recipeMissing NOTIFY recordChanged)
    Q_PROPERTY(QString missingRecipeText READ missingRecipeText CONSTANT)
    Q_PROPERTY(QString picturePath READ picturePath NOTIFY picturePathChanged)
    Q_PROPERTY(QStringList ingredientRows READ ingredientRows NOTIFY rowsChanged)
    Q_PROPERTY(QStringList instructionRows READ instructionRows NOTIFY rowsChanged)
    Q_PROPERTY(bool editLinksVisible READ editLinksVisible NOTIFY editLinksVisibleChanged)
    Q_PROPERTY(SocialWebView *facebookWebView READ facebookWebView NOTIFY facebookWebViewChanged)

public:
    using ListField = ObservableList *(KuveroModelLocator::*)() const;
    using IndexField = int (KuveroModelLocator::*)() const;
    using IndexSetter = void (KuveroModelLocator::*)(int);

    struct Variant
    {
        ListField list;
        IndexField index;
        void (KuveroModelLocator::*listChanged)();
        void (KuveroModelLocator::*indexChanged)();
        // Back without a sign-in web view sets the index to -1 (null: leaves it).
        IndexSetter resetIndexOnBack;
        const char *faultMessage; // translated in the "RecipeDetailView" context
        const char *faultMode;    // "" or "close"
        bool hideSpinnerOnFault;
        bool linesAsRecords;      // IngredientVO / InstructionVO rather than texts
        bool editLinks;           // the own recipe's edit and delete links
    };

    // The sign-in web view's top edge on a recipe screen.
    static constexpr int kWebViewTop = 40;

    KuveroesVO *record() const;
    bool recipeMissing() const { return record() == nullptr; }
    QString missingRecipeText() const;
    QString picturePath() const { return m_picturePath; }
    QStringList ingredientRows() const { return m_ingredientRows; }
    QStringList instructionRows() const { return m_instructionRows; }
    virtual bool editLinksVisible() const { return false; }
    SocialWebView *facebookWebView() const;

    // The date of the record as the screen shows it: the one reader of the
    // service's dates (ServiceDate).
    Q_INVOKABLE QString dateDisplay(const QString &date) const;

    void creationComplete() override;

    Q_INVOKABLE void kuveroDetailPageBackButton_clickHandler();
    Q_INVOKABLE void emailRecipeButton_clickHandler();
    Q_INVOKABLE void fShare_clickHandler();

    // The share flow's steps, also the social client's callbacks.
    void onLogin(const QVariantMap &result);
    void ByLogin();
    void postCallback(const QVariantMap &result);
    void getStatusHandler(const QVariantMap &result);

    ServiceRequest *requestObject() const { return getRecipeDetailService; }

signals:
    void recordChanged();
    void picturePathChanged();
    void rowsChanged();
    void editLinksVisibleChanged();
    void facebookWebViewChanged();

protected:
    RecipeDetailView(const Variant &variant, QObject *parent);
    ~RecipeDetailView() override;

    const Variant &variant() const { return m_variant; }

private:
    void getRecipeDetailService_resultHandler(const Reply &reply);
    void getRecipeDetailService_faultHandler();
    void watchState();
    void checkRecord();

    const Variant m_variant;
    ServiceRequest *getRecipeDetailService;
    QPointer<KuveroesVO> m_opened;
    bool m_fromData = false;
    KuveroesVO *m_shown = nullptr;
    int m_requestedId = 0;
    QString m_picturePath;
    QStringList m_ingredientRows;
    QStringList m_instructionRows;
    QPointer<SocialWebView> m_facebookWebView;
    // From a press of the share button until its post has ended, one way or
    // the other: a second press meanwhile would post the link twice.
    bool m_sharing = false;
    QMetaObject::Connection m_listCount;
};
