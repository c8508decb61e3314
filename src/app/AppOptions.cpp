/*
 * Defines the command-line options once and registers them on two parsers: a throwaway one in
 * answerWithoutWindow, which runs first, and the one mykuveroMain processes after creating the
 * application. Both go through addTo, so the help text and the running app accept the same list.
 */
#include "app/AppOptions.h"

#include <QStringList>
#include <cstdio>

#include "MyKuvero.h"
#include "MyKuveroBuildSettings.h"

// The splash default is given both as help text and as the option's value, so reading it without
// the flag yields kSplashMinimumMs.
AppOptions::AppOptions()
    : serviceUrl(
        QStringLiteral("service-url"),
        QStringLiteral("Service base URL, ending in / (default: %1).").arg(QStringLiteral(MYKUVERO_SERVICE_URL)),
        QStringLiteral("url"))
    , selfTest(QStringLiteral("self-test"), QStringLiteral("Walk every screen and exit non-zero on any QML warning."))
    , splashMs(QStringLiteral("splash-ms"),
               QStringLiteral("Minimum splash time in ms (default: %1).").arg(MyKuvero::kSplashMinimumMs),
               QStringLiteral("ms"), QString::number(MyKuvero::kSplashMinimumMs))
    , screenshots(QStringLiteral("screenshots"), QStringLiteral("With --self-test: save a PNG of every screen here."),
                  QStringLiteral("dir"))
    , automationPort(QStringLiteral("automation-port"),
                     QStringLiteral("Let an end-to-end test drive the app on this loopback port (0: any free port, "
                                    "printed on stdout)."),
                     QStringLiteral("port"))
    , firstFrame(QStringLiteral("quit-after-first-frame"),
                 QStringLiteral("Print \"first-frame\" once the first frame is shown, then quit (start-up "
                                "benchmark)."))
{
}

void AppOptions::addTo(QCommandLineParser &parser) const
{
    parser.setApplicationDescription(
        QStringLiteral("MyKuvero: search, share and write home-cooking recipes.\n"
                       "Runs against the recipe service at %1 unless --service-url names another;\n"
                       "mykuvero-demo-service stands in for it on this machine.")
            .arg(QStringLiteral(MYKUVERO_SERVICE_URL)));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({serviceUrl, selfTest, splashMs, screenshots, automationPort, firstFrame});
}

int AppOptions::answerWithoutWindow(int argc, char *argv[])
{
    // No application object: even a core one would run the web engine's
    // start-up hook.
    QStringList arguments;
    // The program name stays at index 0, which the parser skips and the help text uses below.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The parser must use parse, not process: process would exit on the first option it does not
    // know, and needs an application object.
    QCommandLineParser parser;
    const AppOptions options;
    options.addTo(parser);
    // Options of Qt's GUI layer (-platform and the like) are not known here;
    // the running app reads them.
    parser.parse(arguments);
    // Tested before help, so passing both --version and --help prints the version and returns 0.
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("mykuvero %s\n", MYKUVERO_VERSION);
        return 0;
    }
    // --help-all adds Qt's GUI options, which only the running app knows.
    if (parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("help-all"))) {
        // With no application object the parser cannot name the program.
        QString help = parser.helpText();
        // Falls back to mykuvero when argv is empty.
        help.replace(QStringLiteral("<executable_name>"), arguments.value(0, QStringLiteral("mykuvero")));
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    // Must be negative: the caller treats 0 and above as an exit code and quits with it.
    return -1;
}
