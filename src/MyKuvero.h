#pragma once

#include <QObject>
#include <QPointer>

#include "shell/Density.h"
#include "service/ServiceRequest.h"
#include "vo/ObservableList.h"

class KuveroModelLocator;
class QQuickWindow;
class ViewStack;

// The application object: owns the view stack with the home screen at its
// bottom and fetches, once per run, the three data sets later screens show
// without asking again (first catalogue page, latest recipes, first glossary
// page). It holds no data itself.
class MyKuvero : public QObject
{
    Q_OBJECT

public:
    explicit MyKuvero(QObject *parent = nullptr);
    ~MyKuvero() override;

    // The first layout is complete: send the three start-up requests. Runs
    // once per run; later calls do nothing.
    void applicationComplete();
    // The application counts as created once the window has put its first
    // frame (splash and home screen laid out) on screen. A window that never
    // draws (kept hidden by the system) still starts after kStartFallbackMs.
    void startWhenShown(QQuickWindow *window);
    bool started() const { return m_started; }

    ViewStack *viewStack() const { return m_viewStack; }

    static constexpr int kApplicationDpi = Density::kAuthoredDpi;
    static constexpr int kSplashMinimumMs = 5000;
    static constexpr int kStartFallbackMs = 3000;

private:
    void getAllRecipes_resultHandler(const Reply &reply);
    void getAllRecipes_faultHandler();
    void getLatestKuveroesService_resultHandler(const Reply &reply);
    void getLatestKuveroesService_faultHandler();
    void fetchGlossaryService_resultHandler(const Reply &reply);
    void fetchGlossaryService_faultHandler();

    KuveroModelLocator *kuveroModelLocator;
    ViewStack *m_viewStack;
    ServiceRequest *getAllRecipes;
    ServiceRequest *getLatestKuveroesService;
    ServiceRequest *fetchGlossaryService;
    // The catalogue list the start-up request fills; once the user has paged
    // on, the field holds another page's list and the late reply leaves it.
    QPointer<ObservableList> m_firstPageList;
    bool m_started = false;
};
