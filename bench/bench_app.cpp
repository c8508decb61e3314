// The app's own speed and memory goals, each measured as a ratio or a count
// within one run on one machine:
//  - start-up to the first frame, beside the smallest Qt Quick window app;
//  - resident memory added by each kept-alive catalogue screen over 50 page moves;
//  - row delegates alive while a list of 1,000 rows is shown and scrolled.
// Prints "name: value (goal ...)" lines. Arguments are ignored.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "UiHarness.h"
#include "service/RecordMapping.h"

namespace {
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall time from starting the program to its "first-frame" line.
double timeToFirstFrame(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    double elapsed = -1;
    while (process.waitForReadyRead(10000)) {
        if (process.readAll().contains("first-frame")) {
            elapsed = double(timer.nsecsElapsed()) / 1e6;
            break;
        }
    }
    process.kill();
    process.waitForFinished(3000);
    return elapsed;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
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
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);

    // Start-up: medians of seven alternating runs.
    {
        std::vector<double> ours, reference;
        for (int run = 0; run < 7; ++run) {
            ours.push_back(timeToFirstFrame(QStringLiteral(MYKUVERO_APP),
                                            {QStringLiteral("--quit-after-first-frame"), QStringLiteral("--service-url"),
                                             QStringLiteral("http://127.0.0.1:9/")}));
            reference.push_back(timeToFirstFrame(QStringLiteral(MYKUVERO_MINIMAL_QUICK), {}));
        }
        const double a = medianOf(ours), b = medianOf(reference);
        std::printf("# start-up to first frame: %.1f ms, minimal Qt Quick app %.1f ms\n", a, b);
        std::printf("startup_first_frame_ratio: %.2f (goal <= 1.3)\n", b > 0 && a > 0 ? a / b : 0.0);
    }

    // Memory: 50 forward page moves, each leaving one more kept-alive catalogue screen.
    {
        UiHarness ui;
        ui.service.replyXml("fetch_recipes", Xml::recipes(10, 1, 60));
        for (int page = 1; page <= 60; ++page)
            ui.service.replyXml("fetch_recipes?page=" + QByteArray::number(page), Xml::recipes(10, page * 10, -1));
        ui.startUp();
        AppHarness::waitFor([&] { return ui.locator()->listOfKuveresArray()->count() == 10; });
        ui.stack()->pushView(QStringLiteral("ListOfRecipesView"));
        ui.render(300);
        const qint64 before = residentKiB();
        const int depthBefore = ui.stack()->depth();
        for (int move = 0; move < 50; ++move) {
            const int depth = ui.stack()->depth();
            QMetaObject::invokeMethod(ui.stack()->activeView(), "nxt_clickHandler");
            AppHarness::waitFor([&] { return ui.stack()->depth() == depth + 1; }, 5000);
            ui.render(30);
        }
        ui.render(300);
        const qint64 after = residentKiB();
        const int screens = ui.stack()->depth() - depthBefore;
        const double perScreenMiB = screens > 0 ? double(after - before) / 1024.0 / screens : 0.0;
        std::printf("# %d kept-alive catalogue screens: RSS %lld KiB -> %lld KiB\n", screens, before, after);
        std::printf("catalogue_screen_rss_mib: %.2f (goal <= 2 MiB each)\n", perScreenMiB);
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
