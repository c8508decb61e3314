/*
 * Walks the drawn app past a fixed set of stops and saves a picture at each, once per window size.
 * A single UiHarness serves the whole walk, so each stage clears away what it put up before the
 * next one begins. QML warnings gathered on the way are checked last, after the pictures have been
 * saved.
 */
#include <QQmlComponent>
#include <QQuickItem>
#include <QtTest>

#include "UiHarness.h"

// PNGs for review in <build>/screenshots/shell: the home screen with the
// start-up data, a pop-up, the bottom bar on each section, and every skin in
// each of its states, on a phone and on a tablet.
class ScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void shots_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(360, 640);
        QTest::newRow("tablet") << QSize(800, 1280);
    }
    void shots()
    {
        QFETCH(QSize, size);
        // The row's tag ends each picture's name, as in home-phone and home-tablet, so the second
        // size does not overwrite the first.
        const QString device = QString::fromLatin1(QTest::currentDataTag());
        UiHarness ui(size);
        ui.service.replyXml("fetch_recipes", Xml::recipes(6, 1, 3));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(5, 1, 2));
        ui.startUp();
        QVERIFY(ui.waitFor([&] { return ui.locator()->glossaryList()->count() == 5; }));
        ui.render(300);
        QVERIFY(!ui.shot(QStringLiteral("shell"), QStringLiteral("home-") + device).isEmpty());

        (new AlertPopUp)->show(QStringLiteral("Error Retrieving Data! Please check your internet connection"));
        ui.shot(QStringLiteral("shell"), QStringLiteral("popup-") + device);
        ui.closeAllPopups();

        for (const char *kind : {"CategoriesView", "GlossaryView", "FaqView", "LatestKuveroView"}) {
            ui.push<View>(QLatin1String(kind));
            ui.closeAllPopups();
            ui.render(200);
            ui.shot(QStringLiteral("shell"), QStringLiteral("bar-%1-%2").arg(QLatin1String(kind), device));
        }
        ui.stack()->popToFirstView();
        ui.render();

        QQmlComponent gallery(qmlEngine(ui.window()));
        gallery.loadUrl(QUrl::fromLocalFile(QFINDTESTDATA("SkinGallery.qml")));
        auto *page = qobject_cast<QQuickItem *>(gallery.create());
        QVERIFY2(page, qPrintable(gallery.errorString()));
        // An item made from a component has no visual parent and is not drawn until it gets one.
        page->setParentItem(ui.window()->contentItem());
        ui.shot(QStringLiteral("shell"), QStringLiteral("skins-") + device);
        delete page;

        QQmlComponent splash(qmlEngine(ui.window()));
        // Each side is the larger of the window's own and the one a 720:1280 shape asks for, so
        // the drawing is rasterised large enough to cover the window: 800 by 1280 gives 800 by
        // about 1422, and the crop trims the height.
        splash.setData("import QtQuick\nImage { anchors.fill: parent; z: 100000; fillMode: Image.PreserveAspectCrop;"
                       " source: 'qrc:/qt/qml/MyKuvero/assets/splash.svg';"
                       " sourceSize: Qt.size(Math.max(width, height * 720 / 1280), Math.max(height, width * 1280 / 720)) }",
                       QUrl());
        auto *picture = qobject_cast<QQuickItem *>(splash.create());
        QVERIFY(picture);
        picture->setParentItem(ui.window()->contentItem());
        ui.shot(QStringLiteral("shell"), QStringLiteral("splash-") + device);
        delete picture;
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ScreenshotTest)
#include "tst_screenshots.moc"
