/*
 * Walks through the screens on a live view stack and turns what goes wrong into an exit code. Two
 * sources feed one counter: the message handler, for QML and JavaScript warnings, and
 * expectShown(), for a layout that cannot be found by name. install() has to come first, since
 * messages logged before it are not counted. Each step then waits in settle(), so that loading,
 * animation and late warnings fall within the run.
 */
#include "app/ItemSearch.h"
#include "app/SelfTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#include "components/AlertPopUp.h"
#include "shell/ViewStack.h"
#include "views/Screens.h"

namespace {
int s_problems = 0;
QtMessageHandler s_previous = nullptr;

// Sees each message of the process, counts the layout problems and passes everything on, so the
// log stays complete.
void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (SelfTest::isLayoutProblem(type, context, message))
        ++s_problems;
    if (s_previous)
        s_previous(type, context, message);
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    // A nested loop does not run deletions that were requested before it started, so they are sent
    // here; otherwise popped screens and closed pop-ups would pile up during the run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}


void closePopUps()
{
    for (AlertPopUp *popup : AlertPopUp::openPopUps()) {
        // Only pop-ups without a mode are pressed: "close" or "pushForward" would pop or push a
        // screen and upset the walk. The list is a copy, so closing while looping over it does not
        // disturb the loop.
        if (popup->navClose().isEmpty())
            popup->button1_clickHandler();
    }
}

void shoot(QQuickWindow *window, const QString &dir, const QString &name)
{
    if (window && !dir.isEmpty())
        window->grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Each layout's root carries its screen's name.
void expectShown(QQuickWindow *window, const QString &kind)
{
    if (!window || findVisibleItem(window->contentItem(), kind))
        return;
    ++s_problems;
    std::fprintf(stderr, "self-test: the layout of %s does not show\n", qPrintable(kind));
}
} // namespace

bool SelfTest::isLayoutProblem(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    // QML and JavaScript problems only: the platform's own notes don't count.
    const QByteArray category(context.category ? context.category : "");
    const bool fromQml = category.startsWith("qml") || category.startsWith("js") || category.startsWith("qt.qml")
                         || message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml:"));
    if (!fromQml)
        return false;
    // Both parts must match: a failed picture load reported from RemoteImage.qml is let through,
    // while a script error in that same file still counts.
    const bool remotePicture = message.contains(QLatin1String("/RemoteImage.qml:"))
                               && message.contains(QLatin1String("QQuickImage: "));
    return !remotePicture;
}

void SelfTest::install()
{
    s_previous = qInstallMessageHandler(handler);
}

int SelfTest::run(QQmlApplicationEngine &engine, ViewStack &stack, const QString &screenshotDir)
{
    if (!screenshotDir.isEmpty())
        QDir().mkpath(screenshotDir);
    // The engine's warnings reach the message handler too: counted there.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    settle(300);
    closePopUps(); // the start-up faults, when no service answers
    settle(50);
    expectShown(window, QStringLiteral("NewHomeView"));
    shoot(window, screenshotDir, QStringLiteral("NewHomeView"));
    for (const QString &kind : Screens::kinds()) {
        if (kind == QLatin1String("NewHomeView"))
            continue;
        stack.pushView(kind);
        settle(80);
        closePopUps();
        settle(20);
        expectShown(window, kind);
        shoot(window, screenshotDir, kind);
        // Back to the home screen before the next kind, so each screen is tried on the same stack.
        stack.popView();
        settle(30);
        std::printf("self-test: %s\n", qPrintable(kind));
    }
    // The sliding transitions, both ways.
    stack.pushView(QStringLiteral("FaqView"), {}, ViewStack::SlideLeft);
    settle(400);
    stack.popView(ViewStack::SlideRight);
    settle(400);
    stack.popToFirstView();
    settle(100);
    expectShown(window, QStringLiteral("NewHomeView"));
    std::printf("self-test: %d problem(s)\n", s_problems);
    // The result is a process exit code: 0 without problems, 1 for one or more.
    return s_problems == 0 ? 0 : 1;
}
