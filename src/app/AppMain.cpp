#include "app/AppMain.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebView/QtWebView>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "MyKuvero.h"
#include "app/Density.h"
#include "app/AppWiring.h"
#include "app/Automation.h"
#include "app/SelfTest.h"
#include "app/Splash.h"
#include "common/MyKuveroUrlConstant.h"
#include "platform/PicturePicker.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "platform/UrlOpener.h"

// The QML module is linked statically.
Q_IMPORT_QML_PLUGIN(MyKuveroPlugin)

int mykuveroMain(int argc, char *argv[])
{
    // The desktop web view is Chromium, which will not start as root with its
    // sandbox on; CI runs as root. Normal users keep the sandbox.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();

    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("MyKuvero"));
    QGuiApplication::setApplicationName(QStringLiteral("MyKuvero"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption serviceUrl(QStringLiteral("service-url"), QStringLiteral("Service base URL, ending in /."),
                                        QStringLiteral("url"));
    const QCommandLineOption selfTest(QStringLiteral("self-test"),
                                      QStringLiteral("Walk every screen and exit non-zero on any QML warning."));
    const QCommandLineOption splashMs(QStringLiteral("splash-ms"), QStringLiteral("Minimum splash time in ms."),
                                      QStringLiteral("ms"), QString::number(MyKuvero::kSplashMinimumMs));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("With --self-test: save a PNG of every screen here."),
                                         QStringLiteral("dir"));
    const QCommandLineOption automationPort(QStringLiteral("automation-port"),
                                            QStringLiteral("Let an end-to-end test drive the app on this loopback "
                                                           "port (0: any free port, printed on stdout)."),
                                            QStringLiteral("port"));
    const QCommandLineOption firstFrame(QStringLiteral("quit-after-first-frame"),
                                        QStringLiteral("Print \"first-frame\" once the first frame is shown, then "
                                                       "quit (start-up benchmark)."));
    parser.addOptions({serviceUrl, selfTest, splashMs, screenshots, automationPort, firstFrame});
    parser.process(app);

    if (parser.isSet(serviceUrl)) {
        QString url = parser.value(serviceUrl);
        if (!url.endsWith(QLatin1Char('/')))
            url += QLatin1Char('/');
        MyKuveroUrlConstant::setURL(url);
    }

    if (parser.isSet(selfTest))
        SelfTest::install();

    QSettingsStore settings;
    DesktopUrlOpener urlOpener;
    DialogPicturePicker picker;
    Platform::setSettings(&settings);
    Platform::setUrlOpener(&urlOpener);
    Platform::setPicturePicker(&picker);
    AppWiring::installSocialClient(&app);

    Density::instance()->adaptToScreen();
    MyKuvero kuvero;

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml")); // where the module's qmldir lives
    Splash::instance()->setMinimumMs(parser.value(splashMs).toInt());
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/MyKuvero/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    std::unique_ptr<Automation> automation;
    if (parser.isSet(automationPort)) {
        automation = std::make_unique<Automation>(qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)));
        if (!automation->listen(quint16(parser.value(automationPort).toUInt())))
            return 2;
        std::printf("automation: %u\n", unsigned(automation->port()));
        std::fflush(stdout);
    }

    kuvero.startWhenShown(qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)));
    if (parser.isSet(firstFrame)) {
        QObject::connect(qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped, &app,
                         [] {
                             std::printf("first-frame\n");
                             std::fflush(stdout);
                             QCoreApplication::exit(0);
                         }, Qt::QueuedConnection);
    }

    if (parser.isSet(selfTest))
        return SelfTest::run(engine, *kuvero.viewStack(), parser.value(screenshots));
    return app.exec();
}
