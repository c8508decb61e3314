#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "model/KuveroModelLocator.h"
#include "service/ServiceRequest.h"

class ViewStack;

// One page-number cell of the glossary's page strip. A tap on its label
// loads that page into glossaryList, then pushes a new GlossaryView (same or
// later page) or pops the top screen (earlier page). Its faults are silent.
class GlossaryPaginationItemRenderer : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GlossaryPaginationItemRendererLogic)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString pagesLabel READ pagesLabel NOTIFY dataChanged)
    // The cell of the page on show.
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(int currentPageNumber READ currentPageNumber NOTIFY currentPageNumberChanged)

public:
    explicit GlossaryPaginationItemRenderer(QObject *parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant &data);
    QString pagesLabel() const { return m_pagesLabel; }
    bool selected() const;
    int currentPageNumber() const { return m_currentPageNumber; }
    ViewStack *viewStack() const { return m_viewStack; }

    Q_INVOKABLE void pagesLabel_clickHandler();

    ServiceRequest *const getRecipesByPageNumber;

signals:
    void dataChanged();
    void selectedChanged();
    void currentPageNumberChanged();

private:
    void getRecipesByPageNumber_resultHandler(const Reply &reply);

    KuveroModelLocator *const kuveroModelLocator;
    QPointer<ViewStack> m_viewStack;
    QVariant m_data;
    QString m_pagesLabel;
    int m_currentPageNumber = 0;
    int m_tappedPage = 0;
};
