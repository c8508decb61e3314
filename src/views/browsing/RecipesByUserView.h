#pragma once

#include <QPointer>

#include "service/ServiceRequest.h"
#include "shell/View.h"

// The recipes of one author, loaded once when the screen is made. Its rows
// open another member's recipe, so they open a read-only recipe screen
// (LatestRecipeDetailView) that is handed a copy of the tapped record.
class RecipesByUserView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RecipesByUserViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(QString titleLabel READ titleLabel NOTIFY titleLabelChanged)
    Q_PROPERTY(ObservableList *recipes READ recipes NOTIFY recipesChanged)

public:
    explicit RecipesByUserView(QObject *parent = nullptr);

    QString titleLabel() const { return m_titleLabel; }
    ObservableList *recipes() const { return kuveroModelLocator->kuveresArray(); }
    ServiceRequest *request() const { return getLatestKuveroesService; }

    void creationComplete() override;
    void viewActivate() override;

    Q_INVOKABLE void list_clickHandler(int index);
    Q_INVOKABLE void latestKuveroPageBackButton_clickHandler();

signals:
    void titleLabelChanged();
    void recipesChanged();

private:
    void getLatestKuveroesService_resultHandler(const Reply &reply);
    void getLatestKuveroesService_faultHandler();

    ServiceRequest *getLatestKuveroesService;
    // The list this screen put in place; a reply fills nothing else.
    QPointer<ObservableList> m_list;
    // The copies handed to recipe screens above this one.
    QList<QPointer<KuveroesVO>> m_handedOut;
    QString m_titleLabel;
};
