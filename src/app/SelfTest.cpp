#include "app/SelfTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#include "platform/ViewStack.h"
#include "views/ScreenRegistry.h"

namespace {
int s_problems = 0;
QtMessageHandler s_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // QML and JavaScript problems only: the platform's own notes don't count.
    const QByteArray category(context.category ? context.category : "");
    const bool fromQml = category.startsWith("qml") || category.startsWith("js") || category.startsWith("qt.qml")
                         || message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml:"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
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

namespace {
void shoot(QQmlApplicationEngine &engine, const QString &dir, const QString &name)
{
    if (dir.isEmpty())
        return;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (window)
        window->grabWindow().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
} // namespace

int SelfTest::run(QQmlApplicationEngine &engine, ViewStack &stack, const QString &screenshotDir)
{
    if (!screenshotDir.isEmpty())
        QDir().mkpath(screenshotDir);
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, [](const QList<QQmlError> &warnings) {
        s_problems += int(warnings.size());
    });
    settle(200);
    shoot(engine, screenshotDir, QStringLiteral("NewHomeView"));
    for (const QString &kind : ScreenRegistry::kinds()) {
        if (kind == QLatin1String("NewHomeView"))
            continue;
        stack.pushView(kind);
        settle(60);
        shoot(engine, screenshotDir, kind);
        stack.popView();
        settle(30);
        std::printf("self-test: %s\n", qPrintable(kind));
    }
    stack.popToFirstView();
    settle(100);
    std::printf("self-test: %d problem(s)\n", s_problems);
    return s_problems == 0 ? 0 : 1;
}
