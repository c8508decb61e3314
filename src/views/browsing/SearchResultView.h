#pragma once

#include "views/browsing/PagedRecipeView.h"

// One page of the results of a search by name. Forward moves push a new
// copy of this screen, backward moves pop it.
class SearchResultView : public PagedRecipeView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SearchResultViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(QString searchStringLabel READ searchStringLabel NOTIFY searchStringLabelChanged)

public:
    explicit SearchResultView(QObject *parent = nullptr);

    QString searchStringLabel() const { return m_searchStringLabel; }
    void creationComplete() override;

    Q_INVOKABLE void latestKuveroPageBackButton_clickHandler();

signals:
    void searchStringLabelChanged();

protected:
    void openRecipe(int index) override;

private:
    QString m_searchStringLabel;
};
