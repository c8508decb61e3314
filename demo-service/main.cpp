#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QStandardPaths>
#include <cstdio>

#include "DemoService.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mykuvero-demo-service"));
    QCoreApplication::setOrganizationName(QStringLiteral("MyKuvero"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MYKUVERO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The MyKuvero demo service and social-network stand-in.\n"
        "Prints its base URL as the first line on stdout.\n"
        "The data folder is made and seeded on first start. MYKUVERO_DEMO_PASSWORD_AMINAH and\n"
        "MYKUVERO_DEMO_PASSWORD_FARID set the demo members' passwords when it is seeded."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Address to listen on (default: 127.0.0.1)."),
                                  QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (default: 8088); 0 picks a free one."),
                                  QStringLiteral("port"), QStringLiteral("8088"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder for the database and pictures (default: %1).")
                                         .arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
                                     QStringLiteral("folder"));
    const QCommandLineOption reset(QStringLiteral("reset"), QStringLiteral("Forget everything and seed again."));
    parser.addOptions({host, port, dataDir, reset});
    DemoService::addOptions(parser);
    parser.process(app);

    const QHostAddress address(parser.value(host));
    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (address.isNull() || !portOk || portNumber > 65535) {
        std::fprintf(stderr, "mykuvero-demo-service: bad --host or --port\n");
        return 2;
    }
    const QString folder = parser.isSet(dataDir)
        ? parser.value(dataDir)
        : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    DemoService service;
    QString error;
    if (!service.configure(parser, &error)) {
        std::fprintf(stderr, "mykuvero-demo-service: %s\n", qPrintable(error));
        return 2;
    }
    if (!service.open(QDir(folder).absolutePath(), parser.isSet(reset), &error)) {
        std::fprintf(stderr, "mykuvero-demo-service: %s\n", qPrintable(error));
        return 1;
    }
    const quint16 listening = service.listen(address, quint16(portNumber));
    if (listening == 0) {
        std::fprintf(stderr, "mykuvero-demo-service: cannot listen on %s:%u\n", qPrintable(address.toString()), portNumber);
        return 1;
    }
    // The first line of output is the base URL, so a caller that asked for
    // port 0 learns the port.
    std::printf("%s\n", qPrintable(DemoService::baseUrl(address, listening)));
    std::fflush(stdout);
    std::fprintf(stderr, "mykuvero-demo-service: data in %s\n", qPrintable(QDir(folder).absolutePath()));
    return app.exec();
}
