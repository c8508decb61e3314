#include "app/AppMain.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "MyKuvero.h"
#include "shell/Density.h"
#include "app/AppOptions.h"
#include "app/AppWiring.h"
#include "app/Automation.h"
#include "app/SelfTest.h"
#include "app/Splash.h"
#include "common/MyKuveroUrlConstant.h"
#include "MyKuveroBuildSettings.h"
#include "platform/PicturePicker.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "service/SavedCookieJar.h"
#include "platform/UrlOpener.h"
#include "service/Network.h"
#include "shell/ViewStack.h"

// The QML module is linked statically.
Q_IMPORT_QML_PLUGIN(MyKuveroPlugin)

int mykuveroMain(int argc, char *argv[])
{
    if (const int answered = AppOptions::answerWithoutWindow(argc, argv); answered >= 0)
        return answered;
    // The desktop web view is Chromium, which will not start as root with its
    // sandbox on; CI runs as root. Normal users keep the sandbox.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The sign-in web view's engine loads with its QML module, the first time
    // a sign-in page is shown; all it needs before the application object is
    // a GL context shared with the windows, which costs nothing up front.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("MyKuvero"));
    QGuiApplication::setApplicationName(QStringLiteral("MyKuvero"));
    QGuiApplication::setApplicationVersion(QStringLiteral(MYKUVERO_VERSION));
    // Lets the desktop match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(MYKUVERO_APP_ID));

    QCommandLineParser parser;
    const AppOptions options;
    options.addTo(parser);
    parser.process(app);

    if (parser.isSet(options.serviceUrl)) {
        QString url = parser.value(options.serviceUrl);
        if (!url.endsWith(QLatin1Char('/')))
            url += QLatin1Char('/');
        MyKuveroUrlConstant::setURL(url);
    }

    if (parser.isSet(options.selfTest))
        SelfTest::install();

    QSettingsStore settings;
    DesktopUrlOpener urlOpener;
    DialogPicturePicker picker;
    Platform::setSettings(&settings);
    Platform::setUrlOpener(&urlOpener);
    Platform::setPicturePicker(&picker);
    AppWiring::installSocialClient(&app);
    SavedCookieJar::install();

    Density::instance()->adaptToScreen();
    MyKuvero kuvero;

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml")); // where the module's qmldir lives
    Network::installInto(&engine);
    Splash::instance()->setMinimumMs(parser.value(options.splashMs).toInt());
    engine.load(ViewStack::windowLayout());
    if (engine.rootObjects().isEmpty())
        return 1;

    std::unique_ptr<Automation> automation;
    if (parser.isSet(options.automationPort)) {
        automation = std::make_unique<Automation>(qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)));
        if (!automation->listen(quint16(parser.value(options.automationPort).toUInt())))
            return 2;
        std::printf("automation: %u\n", unsigned(automation->port()));
        std::fflush(stdout);
    }

    kuvero.startWhenShown(qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)));
    if (parser.isSet(options.firstFrame)) {
        QObject::connect(qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped, &app,
                         [] {
                             std::printf("first-frame\n");
                             std::fflush(stdout);
                             QCoreApplication::exit(0);
                         }, Qt::QueuedConnection);
    }

    if (parser.isSet(options.selfTest))
        return SelfTest::run(engine, *kuvero.viewStack(), parser.value(options.screenshots));
    return app.exec();
}
