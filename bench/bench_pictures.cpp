// Full picture transfers per distinct picture, over repeated visits of the
// latest recipes and their recipe screens, in two runs of the app one after
// the other (a restart in between) sharing one cache folder.
// Prints "name: value (goal ...)" lines. Arguments are ignored, except
// "--run URL VISITS", the child run this program starts twice.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QQuickItem>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>

#include "UiHarness.h"
#include "common/MyKuveroUrlConstant.h"

namespace {
constexpr int kRecipes = 10;
constexpr int kVisits = 30;

QImage plainImage(int seed)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 30 % 360, 200, 200));
    return image;
}

bool picturesReady(UiHarness &ui, const QString &name)
{
    const QList<QQuickItem *> found = ui.findAll(name);
    if (found.isEmpty())
        return false;
    for (QQuickItem *item : found) {
        if (item->property("status").toInt() != 1 && item->property("status").toInt() != 3) // Ready, Error
            return false;
    }
    return true;
}

// One run of the app: the latest recipes and each recipe's screen, again and again.
int childRun(const QString &serviceUrl, int visits)
{
    UiHarness ui;
    MyKuveroUrlConstant::setURL(serviceUrl);
    ui.startUp();
    AppHarness::waitFor([&] { return ui.locator()->latestKuveresArray()->count() == kRecipes; }, 10000);
    for (int visit = 0; visit < visits; ++visit) {
        ui.stack()->popToFirstView();
        ui.stack()->pushView(QStringLiteral("LatestKuveroView"));
        AppHarness::waitFor([&] { return picturesReady(ui, QStringLiteral("imgKuvero")); }, 10000);
        ui.locator()->setLatestKuvereArrayIndex(visit % kRecipes);
        ui.stack()->pushView(QStringLiteral("LatestRecipeDetailView"));
        AppHarness::waitFor([&] { return picturesReady(ui, QStringLiteral("kuveroDetailImage")); }, 10000);
    }
    return 0;
}

int pictureTransfers(const FakeService &service, QSet<QByteArray> *distinct)
{
    int count = 0;
    for (const QByteArray &target : service.targets()) {
        if (target.startsWith("picture/")) {
            ++count;
            distinct->insert(target);
        }
    }
    return count;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args.at(1) == QLatin1String("--run"))
        return childRun(args.at(2), args.at(3).toInt());

    FakeService service;
    service.replyXml("fetch_recipes", Xml::recipes(kRecipes));
    service.replyXml("fetch_glossaries", Xml::glossaries(0));
    service.replyXml("fetch_details", "<recipe/>");
    for (int id = 1; id <= kRecipes; ++id)
        service.always("picture/image/" + QByteArray::number(id) + "/thumb/p" + QByteArray::number(id) + ".jpg",
                       FakeService::png(plainImage(id)));

    // Both runs keep their cache in one fresh home folder.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    QSet<QByteArray> distinct;
    int transfers[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        service.clearRequests();
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--run"), service.baseUrl(), QString::number(kVisits)});
        // The service answers on this thread: run the event loop meanwhile.
        if (!QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 240000)) {
            std::fprintf(stderr, "the visiting app did not end\n");
            return 1;
        }
        transfers[run] = pictureTransfers(service, &distinct);
    }
    const int total = transfers[0] + transfers[1];
    std::printf("# %d visits a run, %d distinct pictures: %d full transfers in the first run, %d after the restart\n",
                kVisits, int(distinct.size()), transfers[0], transfers[1]);
    std::printf("picture_transfers_per_picture: %.2f (goal <= 1.0)\n",
                distinct.isEmpty() ? 0.0 : double(total) / double(distinct.size()));
    return 0;
}
