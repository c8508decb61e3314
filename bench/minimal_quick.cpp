// The reference for the start-up and memory ratios: the smallest Qt Quick
// window app. Once its first frame is on screen it prints "first-frame" and
// sends one GET to the address it is given, as the app sends its first
// requests once it is shown. With --stay it keeps running (idle memory),
// otherwise it exits once the request has left.
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool stay = args.contains(QStringLiteral("--stay"));
    QUrl url;
    for (const QString &arg : args.mid(1)) {
        if (arg.startsWith(QStringLiteral("http")))
            url = QUrl(arg);
    }
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window { width: 360; height: 640; visible: true; color: "#FFF8EE"
                 Text { anchors.centerIn: parent; text: "MyKuvero" } })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QNetworkAccessManager network;
    bool shown = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (shown)
            return;
        shown = true;
        std::printf("first-frame\n");
        std::fflush(stdout);
        if (url.isValid()) {
            QNetworkReply *reply = network.get(QNetworkRequest(url));
            QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        }
        if (!stay)
            QTimer::singleShot(url.isValid() ? 2000 : 0, &app, &QCoreApplication::quit);
    }, Qt::QueuedConnection);
    return app.exec();
}
