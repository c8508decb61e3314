#include <QtTest>

#include "E2eHarness.h"

class Journeys : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheHomeScreen()
    {
        E2eHarness e2e;
        QVERIFY(e2e.startService());
        QVERIFY2(e2e.startApp(), qPrintable(e2e.appOutput()));
        QVERIFY(e2e.waitForTop(QStringLiteral("NewHomeView")));
        QVERIFY(e2e.waitForControl(QStringLiteral("searchTI")));
        e2e.shot(QStringLiteral("start"), QStringLiteral("home"));
    }
};

QTEST_MAIN(Journeys)
#include "tst_journeys.moc"
