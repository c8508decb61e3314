#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "service/ServiceRequest.h"
#include "views/browsing/RecipePages.h"

class View;

// A page-number cell of a paged recipe list's page strip. A tap on its
// label loads that page (no spinner, no bounds: the page on show loads
// again) and, once it has loaded, changes the screen as a page move would:
// backward when the number is below the page that was current at the tap.
class PageNumberCell : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString pagesLabel READ pagesLabel NOTIFY dataChanged)
    Q_PROPERTY(bool pagesLabelVisible READ pagesLabelVisible NOTIFY dataChanged)
    // The cell of the page on show.
    Q_PROPERTY(bool current READ isCurrent NOTIFY currentChanged)

public:
    QVariant data() const { return m_data; }
    void setData(const QVariant &data);
    QString pagesLabel() const { return m_pagesLabel; }
    bool pagesLabelVisible() const { return !m_pagesLabel.isEmpty(); }
    bool isCurrent() const;

    // The page that was current when the label was last tapped.
    int currentPageNumber() const { return m_currentPageNumber; }
    ViewStack *viewStack() const { return m_viewStack; }
    ServiceRequest *request() const { return getRecipesByPageNumber; }

    Q_INVOKABLE void pagesLabel_clickHandler();

signals:
    void dataChanged();
    void currentChanged();

protected:
    PageNumberCell(RecipePages::Kind kind, QObject *parent);

private:
    void getRecipesByPageNumber_resultHandler(const Reply &reply);
    void getRecipesByPageNumber_faultHandler();
    bool tappedScreenOnTop() const;

    RecipePages m_pages;
    ServiceRequest *getRecipesByPageNumber;
    QPointer<ViewStack> m_viewStack;
    QPointer<View> m_tappedOn;
    QVariant m_data;
    QString m_pagesLabel;
    int m_currentPageNumber = 0;
    int m_tappedNumber = 0;
};
