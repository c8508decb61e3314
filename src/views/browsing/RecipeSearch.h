#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "service/ServiceRequest.h"

class KuveroModelLocator;
class ViewStack;

// A search by name, as the home screen and every category row start it:
// search_recipe?name=..., the reply read into the shared search state
// (lists emptied in place, page count, page numbers, page 1) and the results
// screen pushed. One piece, so both askers read the reply alike.
//
// The asker owns it. A reply is acted on only when it answers the newest
// search or page request for the results list and the asker's screen is
// still the one on top; any other reply only ends the asker's spinner.
class RecipeSearch : public QObject
{
    Q_OBJECT

public:
    using Busy = std::function<void(bool)>;
    using OnScreen = std::function<bool()>;

    RecipeSearch(QObject *parent, Busy busy, OnScreen onScreen);

    void setViewStack(ViewStack *stack) { m_viewStack = stack; }
    ServiceRequest *request() const { return searchKuveroService; }

    // Shows the asker's spinner and sends the request with name = `name`.
    void start(const QString &name);

    // The reading of a non-empty reply, with its follow-up.
    static void readReply(const Reply &reply, KuveroModelLocator *locator, ViewStack *stack);

private:
    void searchKuveroService_resultHandler(const Reply &reply);
    void searchKuveroService_faultHandler();
    void endBusy(bool newest);

    ServiceRequest *searchKuveroService;
    Busy m_busy;
    OnScreen m_onScreen;
    QPointer<ViewStack> m_viewStack;
};
