/*
 * Builds the view stack, then loads the start-up data into the lists of the shared model locator.
 * The constructor only connects and prepares; nothing is requested until startWhenShown leads to
 * applicationComplete. That puts fresh lists in the locator before it sends, so the result
 * handlers, which run later, have somewhere to append. Failed requests end in an alert and leave
 * the lists as they are.
 */
#include "MyKuvero.h"

#include <QQuickWindow>
#include <QTimer>

#include "app/Splash.h"
#include "components/AlertPopUp.h"
#include "model/KuveroModelLocator.h"
#include "shell/ViewStack.h"
#include "service/RecordMapping.h"
#include "views/Screens.h"

MyKuvero::MyKuvero(QObject *parent)
    : QObject(parent)
    , kuveroModelLocator(KuveroModelLocator::getInstance())
    , m_viewStack(new ViewStack(this))
    , getAllRecipes(new ServiceRequest(this))
    , getLatestKuveroesService(new ServiceRequest(this))
    , fetchGlossaryService(new ServiceRequest(this))
{
    Screens::registerAll();
    // Published here because other code, such as Automation's constructor, reaches the stack
    // through ViewStack::application().
    ViewStack::setApplication(m_viewStack);
    connect(getAllRecipes, &ServiceRequest::result, this, &MyKuvero::getAllRecipes_resultHandler);
    connect(getAllRecipes, &ServiceRequest::fault, this, &MyKuvero::getAllRecipes_faultHandler);
    connect(getLatestKuveroesService, &ServiceRequest::result, this, &MyKuvero::getLatestKuveroesService_resultHandler);
    connect(getLatestKuveroesService, &ServiceRequest::fault, this, &MyKuvero::getLatestKuveroesService_faultHandler);
    connect(fetchGlossaryService, &ServiceRequest::result, this, &MyKuvero::fetchGlossaryService_resultHandler);
    connect(fetchGlossaryService, &ServiceRequest::fault, this, &MyKuvero::fetchGlossaryService_faultHandler);
    // The settings: the home screen at the bottom of the stack and the splash
    // kept at least kSplashMinimumMs (SplashScreen.qml zooms it to cover the
    // window). Layouts are authored at kApplicationDpi; Density scales them,
    // adapted to the screen by the app before this object is made.
    m_viewStack->pushView(QStringLiteral("NewHomeView"));
    // This is the default: mykuveroMain sets the --splash-ms value after constructing this object,
    // so that one wins.
    Splash::instance()->setMinimumMs(kSplashMinimumMs);
}

MyKuvero::~MyKuvero()
{
    // Clears the shared pointer only while it is still ours, so a stack registered later stays in
    // place.
    if (ViewStack::application() == m_viewStack)
        ViewStack::setApplication(nullptr);
}

void MyKuvero::startWhenShown(QQuickWindow *window)
{
    if (!window) {
        // With no window there is no frame to wait for; the zero timer still defers the start to
        // the event loop.
        QTimer::singleShot(0, this, &MyKuvero::applicationComplete);
        return;
    }
    // frameSwapped comes from the render thread: queue it onto ours.
    connect(window, &QQuickWindow::frameSwapped, this, &MyKuvero::applicationComplete,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Both triggers stay armed and the first one wins. If a frame arrives after 200 ms, the timer
    // at 3000 ms finds m_started set and does nothing.
    QTimer::singleShot(kStartFallbackMs, this, &MyKuvero::applicationComplete);
}

void MyKuvero::applicationComplete()
{
    if (m_started)
        return;
    m_started = true;
    // The same pointer is kept here and in the locator, so the reply can later tell whether its
    // list is still the one in use.
    m_firstPageList = new ObservableList;
    kuveroModelLocator->setListOfKuveresArray(m_firstPageList);
    getAllRecipes->send(QStringLiteral("fetch_recipes"));
    kuveroModelLocator->setLatestKuveresArray(new ObservableList);
    // Same operation as above, but on its own ServiceRequest, so each reply reaches its own
    // handler.
    getLatestKuveroesService->send(QStringLiteral("fetch_recipes"));
    fetchGlossaryService->send(QStringLiteral("fetch_glossaries"));
}

void MyKuvero::getAllRecipes_resultHandler(const Reply &reply)
{
    if (reply.isEmpty())
        return;
    if (const ReplyNode recipes = reply.root(u"recipes")) {
        // A total of 0 keeps the pagination already stored.
        if (const int total = RecordMapping::totalPages(recipes))
            kuveroModelLocator->setPagination(total);
        if (m_firstPageList && kuveroModelLocator->listOfKuveresArray() == m_firstPageList)
            RecordMapping::appendRecipes(reply, m_firstPageList);
        // Runs even when the user has paged on, since the page numbers do not depend on which
        // page's list is current.
        RecordMapping::appendPageNumbers(kuveroModelLocator->paginationArray(), kuveroModelLocator->pagination());
    }
}

void MyKuvero::getAllRecipes_faultHandler()
{
    (new AlertPopUp)->show(tr("Error Retrieving Data! Please check your internet connection"));
}

void MyKuvero::getLatestKuveroesService_resultHandler(const Reply &reply)
{
    if (reply.isEmpty())
        return;
    // Appends to whichever list the locator holds now, without the ownership check the first page
    // makes.
    RecordMapping::appendRecipes(reply, kuveroModelLocator->latestKuveresArray());
}

void MyKuvero::getLatestKuveroesService_faultHandler()
{
    (new AlertPopUp)->show(tr("Error Retrieving Data! Please check your internet connection"));
}

void MyKuvero::fetchGlossaryService_resultHandler(const Reply &reply)
{
    const ReplyNode glossaries = reply.root(u"glossaries");
    if (!glossaries)
        return;
    // Cleared only after the root check, so a reply of another kind leaves the old entries;
    // clearing before the append keeps them from showing twice.
    kuveroModelLocator->glossaryList()->clear();
    if (const int total = RecordMapping::totalPages(glossaries))
        kuveroModelLocator->setGlossaryPagination(total);
    if (glossaries.has(u"glossary")) {
        RecordMapping::appendGlossaries(reply, kuveroModelLocator->glossaryList());
        RecordMapping::appendPageNumbers(kuveroModelLocator->glossaryPaginationArray(),
                                         kuveroModelLocator->glossaryPagination());
    }
}

void MyKuvero::fetchGlossaryService_faultHandler()
{
    (new AlertPopUp)->show(tr("Error sending request, please check your internet connection!"));
}
