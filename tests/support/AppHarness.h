#pragma once

#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <memory>

#include "FakeService.h"
#include "Fakes.h"
#include "MyKuvero.h"
#include "components/AlertPopUp.h"
#include "model/KuveroModelLocator.h"
#include "platform/Platform.h"
#include "shell/ViewStack.h"
#include "shell/View.h"

// The app as a test drives it: a fresh state object, the fakes wired, a
// FakeService on loopback, and MyKuvero with the home screen on its stack.
// The start-up requests are not sent unless the test calls startUp().
class AppHarness
{
public:
    AppHarness();
    ~AppHarness();

    void startUp() { app->applicationComplete(); }

    KuveroModelLocator *locator() const { return KuveroModelLocator::getInstance(); }
    ViewStack *stack() const { return app->viewStack(); }
    QStringList kinds() const { return stack()->kinds(); }
    View *top() const { return stack()->activeView(); }
    template<typename T>
    T *top() const { return qobject_cast<T *>(top()); }

    // Pushes a screen the way a tap would, and returns it.
    template<typename T>
    T *push(const QString &kind, const QVariant &data = {})
    {
        stack()->pushView(kind, data);
        return top<T>();
    }

    QStringList popupMessages() const;
    // Presses OK on the newest open pop-up.
    void pressOk();
    void closeAllPopups();

    // Runs the event loop until `condition` holds, or fails after timeoutMs.
    template<typename F>
    static bool waitFor(F condition, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(condition, timeoutMs);
    }
    // Lets deferred deletions and queued calls run.
    static void settle();

    FakeService service;
    FakeSettingsStore settings;
    FakeUrlOpener urlOpener;
    FakePicturePicker picker;
    FakeSocialClient social;
    std::unique_ptr<MyKuvero> app;
};

// XML helpers for scripted replies.
namespace Xml {
// <recipe> elements with ids from `firstId`; names "Recipe <id>".
QByteArray recipes(int count, int firstId = 1, int totalPages = -1);
QByteArray recipe(int id, const QString &name, const QString &author = QStringLiteral("chef"));
QByteArray glossaries(int count, int firstId = 1, int totalPages = -1);
} // namespace Xml
