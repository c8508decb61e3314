#pragma once

#include <QString>
#include <functional>

class QObject;

#include "shell/ViewStack.h"
#include "service/RecordMapping.h"
#include "views/browsing/NewestReply.h"

class KuveroModelLocator;
class ObservableList;
class ServiceRequest;

// The two paged recipe lists, the search results and the catalogue: where
// each keeps its page, its page count and its records, how a page is asked
// for, and how the screen changes once a page has loaded.
class RecipePages
{
public:
    enum Kind { SearchResults, Catalogue };

    explicit RecipePages(Kind kind);

    Kind kind() const { return m_kind; }
    int page() const;
    void setPage(int page) const;
    int count() const;
    ObservableList *records() const;
    ObservableList *pageNumbers() const;
    // A page move puts a new empty list in place before it asks.
    void replaceRecords() const;

    // Sends the page request; `page` is the decimal text of the page number.
    void send(ServiceRequest *request, const QString &page) const;
    // Whether the reply with `serial` answers the newest page request; if so
    // the list stops awaiting it (the caller then fills it or says why not).
    bool settle(quint64 serial) const;

    // After a page has loaded: forward pushes a new copy of the screen that
    // slides in from the right; backward pops the search results (the screen
    // below slides in from the left) but pushes another catalogue screen
    // that slides in from the left.
    void changeScreen(ViewStack *stack, bool forward) const;

    // Calls `paging` when the page or the page count changes and `lists`
    // when the records or page-number list is replaced, while `context` lives.
    void watch(QObject *context, const std::function<void()> &paging, const std::function<void()> &lists) const;

    QString screenKind() const;
    // The reading of a page-number cell's reply.
    RecordMapping::CreatedOn cellReading() const;

private:
    NewestReply::List list() const;

    Kind m_kind;
    KuveroModelLocator *m_locator;
};
