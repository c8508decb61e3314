#include <QtTest>

#include "UiHarness.h"

class PresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheActiveScreenAndItsBottomBar()
    {
        UiHarness ui;
        QVERIFY(ui.find(QStringLiteral("NewHomeView")));
        ui.push<View>(QStringLiteral("FaqView"));
        ui.render();
        QVERIFY(ui.find(QStringLiteral("FaqView")));
        QVERIFY(!ui.find(QStringLiteral("NewHomeView")));
        QVERIFY(ui.find(QStringLiteral("faqButton")));
        ui.shot(QStringLiteral("shell"), QStringLiteral("faq-phone"));
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PresenterTest)
#include "tst_presenter.moc"
