#include "app/SelfTest.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <cstdio>

#include "platform/ViewStack.h"
#include "views/ScreenRegistry.h"

namespace {
int s_problems = 0;
QtMessageHandler s_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++s_problems;
    if (s_previous)
        s_previous(type, context, message);
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

void SelfTest::install()
{
    s_previous = qInstallMessageHandler(handler);
}

int SelfTest::run(QQmlApplicationEngine &engine, ViewStack &stack)
{
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, [](const QList<QQmlError> &warnings) {
        s_problems += int(warnings.size());
    });
    settle(200);
    for (const QString &kind : ScreenRegistry::kinds()) {
        if (kind == QLatin1String("NewHomeView"))
            continue;
        stack.pushView(kind);
        settle(60);
        stack.popView();
        settle(30);
        std::printf("self-test: %s\n", qPrintable(kind));
    }
    stack.popToFirstView();
    settle(100);
    std::printf("self-test: %d problem(s)\n", s_problems);
    return s_problems == 0 ? 0 : 1;
}
