// The app's own speed and memory goals, each measured as a ratio or a count
// within one run on one machine:
//  - start-up, from spawning the program to its first request reaching the
//    service, with the splash off (--splash-ms 0) and with it, beside the
//    smallest Qt Quick window app sending one request once shown;
//  - resident memory idle on the home screen beside that app;
//  - one catalogue page move at depth 150 beside one at depth 10;
//  - resident memory added by each kept-alive catalogue screen;
//  - row delegates alive while a list of 1,000 rows is shown and scrolled.
// Prints "name: value (goal ...)" lines. Arguments are ignored.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QQmlEngine>
#include <algorithm>
#include <malloc.h>
#include <cmath>
#include <cstdio>
#include <vector>

#include "UiHarness.h"
#include "service/RecordMapping.h"

namespace {
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

QProcessEnvironment headless()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return env;
}

// Wall time from spawning the program to the first request line arriving at
// a listener on loopback. `arguments` names the listener as %1 (its base URL).
double timeToFirstRequest(const QString &program, const QStringList &arguments)
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return -1;
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    QStringList args;
    for (const QString &arg : arguments)
        args.append(QString(arg).replace(QStringLiteral("%1"), url));
    QProcess process;
    process.setProcessEnvironment(headless());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, args);
    double elapsed = -1;
    if (server.waitForNewConnection(15000)) {
        QTcpSocket *socket = server.nextPendingConnection();
        QByteArray got;
        while (!got.contains("\r\n") && socket->waitForReadyRead(15000))
            got += socket->readAll();
        if (got.contains("\r\n"))
            elapsed = double(timer.nsecsElapsed()) / 1e6;
    }
    process.kill();
    process.waitForFinished(3000);
    return elapsed;
}

qint64 residentKiB(qint64 pid)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Resident memory of the program idle after start-up: its requests answered
// by `service`, then a quiet second and a half.
qint64 idleResidentKiB(FakeService &service, const QString &program, const QStringList &arguments)
{
    QStringList args;
    for (const QString &arg : arguments)
        args.append(QString(arg).replace(QStringLiteral("%1"), service.baseUrl()));
    service.clearRequests();
    QProcess process;
    process.setProcessEnvironment(headless());
    process.start(program, args);
    AppHarness::waitFor([&] { return !service.requests().isEmpty(); }, 15000);
    QElapsedTimer quiet;
    quiet.start();
    AppHarness::waitFor([&] { return quiet.elapsed() > 1500; }, 3000);
    const qint64 kib = residentKiB(process.processId());
    process.kill();
    process.waitForFinished(3000);
    return kib;
}

// Row logic objects hang below the delegates, which hang in the visual tree.
int countRows(QQuickItem *item, const char *className)
{
    int count = 0;
    for (QObject *child : item->children()) {
        if (child->inherits(className))
            ++count;
    }
    for (QQuickItem *child : item->childItems())
        count += countRows(child, className);
    return count;
}

// One forward page move on the catalogue screen on top: from the tap until
// the first frame after the new screen is on top; then the slide is let end.
double pageMoveMs(UiHarness &ui)
{
    const int depth = ui.stack()->depth();
    bool framed = false;
    QElapsedTimer timer;
    const QMetaObject::Connection frames =
        QObject::connect(ui.window(), &QQuickWindow::frameSwapped, ui.window(), [&] {
            if (ui.stack()->depth() == depth + 1)
                framed = true;
        });
    timer.start();
    QMetaObject::invokeMethod(ui.stack()->activeView(), "nxt_clickHandler");
    AppHarness::waitFor([&] { return framed; }, 10000);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(frames);
    AppHarness::waitFor([&] { return !ui.stack()->transitionRunning(); }, 5000);
    ui.render(30);
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);

    // Start-up: medians of seven alternating runs, splash off and on.
    const QStringList appArgs{QStringLiteral("--service-url"), QStringLiteral("%1")};
    const QStringList minimalArgs{QStringLiteral("%1")};
    for (const bool splash : {false, true}) {
        std::vector<double> ours, reference;
        QStringList args = appArgs;
        if (!splash)
            args << QStringLiteral("--splash-ms") << QStringLiteral("0");
        for (int run = 0; run < 7; ++run) {
            ours.push_back(timeToFirstRequest(QStringLiteral(MYKUVERO_APP), args));
            reference.push_back(timeToFirstRequest(QStringLiteral(MYKUVERO_MINIMAL_QUICK), minimalArgs));
        }
        const double a = medianOf(ours), b = medianOf(reference);
        const char *name = splash ? "startup_first_request_splash_ratio" : "startup_first_request_ratio";
        std::printf("# spawn to first request%s: %.1f ms, minimal Qt Quick app %.1f ms\n",
                    splash ? " (with the splash)" : " (--splash-ms 0)", a, b);
        std::printf("%s: %.2f (goal <= 1.3)\n", name, b > 0 && a > 0 ? a / b : 0.0);
    }

    // Idle memory on the home screen: medians of three alternating runs.
    {
        FakeService service;
        service.replyXml("fetch_recipes", Xml::recipes(10, 1, 60));
        service.replyXml("fetch_glossaries", Xml::glossaries(10, 1, 5));
        service.fallback(FakeService::text("ok"));
        std::vector<double> ours, reference;
        for (int run = 0; run < 3; ++run) {
            ours.push_back(double(idleResidentKiB(service, QStringLiteral(MYKUVERO_APP),
                                                  appArgs + QStringList{"--splash-ms", "0"})));
            reference.push_back(double(idleResidentKiB(service, QStringLiteral(MYKUVERO_MINIMAL_QUICK),
                                                       minimalArgs + QStringList{"--stay"})));
        }
        const double a = medianOf(ours) / 1024.0, b = medianOf(reference) / 1024.0;
        std::printf("# idle resident memory on home: %.1f MiB, minimal Qt Quick app %.1f MiB\n", a, b);
        std::printf("idle_rss_ratio: %.2f (goal <= 1.3)\n", b > 0 ? a / b : 0.0);
    }

    // The catalogue chain: page moves near the bottom and 150 screens deep,
    // and what each covered kept-alive screen costs.
    {
        UiHarness ui;
        ui.service.replyXml("fetch_recipes", Xml::recipes(10, 1, 400));
        for (int page = 1; page <= 400; ++page)
            ui.service.replyXml("fetch_recipes?page=" + QByteArray::number(page), Xml::recipes(10, page * 10, -1));
        ui.startUp();
        AppHarness::waitFor([&] { return ui.locator()->listOfKuveresArray()->count() == 10; });
        const auto pushTo = [&](int depth) {
            // As page moves leave them, without waiting for each slide.
            while (ui.stack()->depth() < depth) {
                ui.stack()->pushView(QStringLiteral("ListOfRecipesView"));
                QCoreApplication::processEvents();
            }
            ui.render(300);
        };
        const auto movesAt = [&](int depth) {
            std::vector<double> ms;
            for (int move = 0; move < 9; ++move) {
                pushTo(depth - 1);
                ms.push_back(pageMoveMs(ui));
            }
            return medianOf(ms);
        };
        pushTo(2);
        const double shallowFirst = movesAt(10);
        ui.render(300);
        qmlEngine(ui.window())->collectGarbage();
        ui.render(300);
        malloc_trim(0);
        const qint64 before = residentKiB(0);
        const int depthBefore = ui.stack()->depth();
        const double deep = movesAt(150);
        ui.render(500);
        qmlEngine(ui.window())->collectGarbage();
        ui.render(300);
        malloc_trim(0);
        const qint64 after = residentKiB(0);
        const int screens = ui.stack()->depth() - depthBefore;
        // Near the bottom again, so a drift of the machine's load cancels out.
        ui.stack()->popToFirstView();
        ui.render(300);
        pushTo(2);
        const double shallowAgain = movesAt(10);
        const double shallow = (shallowFirst + shallowAgain) / 2;
        std::printf("# page move: %.1f ms at depth 10 (before and after: %.1f, %.1f), %.1f ms at depth 150\n",
                    shallow, shallowFirst, shallowAgain, deep);
        std::printf("page_move_depth150_over_depth10: %.2f (goal <= 1.1)\n", shallow > 0 ? deep / shallow : 0.0);
        const double perScreenMiB = screens > 0 ? double(after - before) / 1024.0 / screens : 0.0;
        std::printf("# %d more kept-alive catalogue screens: RSS %lld KiB -> %lld KiB\n", screens, before, after);
        std::printf("catalogue_screen_rss_mib: %.2f (goal <= 0.5 MiB each)\n", perScreenMiB);
    }

    // Rows: 1,000 latest recipes, shown and scrolled from top to bottom.
    {
        UiHarness ui;
        ui.service.replyXml("fetch_recipes", Xml::recipes(1000, 1, 100));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(1, 1, 1));
        ui.startUp();
        AppHarness::waitFor([&] { return ui.locator()->latestKuveresArray()->count() == 1000; }, 20000);
        ui.stack()->pushView(QStringLiteral("LatestKuveroView"));
        ui.render(300);
        QQuickItem *list = ui.find(QStringLiteral("list"));
        int most = 0;
        double rowHeight = 0, cacheBuffer = 0, listHeight = 0;
        if (list) {
            listHeight = list->height();
            cacheBuffer = list->property("cacheBuffer").toDouble();
            const double contentHeight = list->property("contentHeight").toDouble();
            rowHeight = contentHeight / 1000.0;
            for (double y = 0; y < contentHeight - listHeight; y += listHeight / 3) {
                list->setProperty("contentY", y);
                ui.render(5);
                most = std::max(most, countRows(ui.window()->contentItem(), "KuveroListItemRenderer"));
            }
        }
        // Rows cut by either edge count as visible; the buffer adds rows on both sides.
        const int allowed = rowHeight > 0 ? int(std::ceil(listHeight / rowHeight)) + 1
                                                + 2 * int(std::ceil(cacheBuffer / rowHeight))
                                          : 0;
        std::printf("# rows alive at most %d; visible rows plus cache buffer: %d\n", most, allowed);
        std::printf("list_rows_alive_over_allowed: %.2f (goal <= 1.0)\n", allowed > 0 ? double(most) / allowed : 0.0);
    }
    return 0;
}
