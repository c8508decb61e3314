#include <QtTest>

#include "AppHarness.h"

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void threeRequestsFillTheirLists()
    {
        AppHarness h;
        h.service.replyXml("fetch_recipes", Xml::recipes(3, 1, 5));
        h.service.replyXml("fetch_glossaries", Xml::glossaries(2, 1, 4));
        h.startUp();
        QVERIFY(h.waitFor([&] { return h.locator()->glossaryList()->count() == 2
                                       && h.locator()->listOfKuveresArray()->count() == 3
                                       && h.locator()->latestKuveresArray()->count() == 3; }));
        QCOMPARE(h.service.targets(), (QList<QByteArray>{"fetch_recipes", "fetch_recipes", "fetch_glossaries"}));
        QCOMPARE(h.locator()->pagination(), 5);
        QCOMPARE(h.locator()->paginationArray()->count(), 5);
        QCOMPARE(h.locator()->glossaryPaginationArray()->count(), 4);
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
