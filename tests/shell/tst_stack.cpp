#include <QtTest>

#include "AppHarness.h"
#include "views/browsing/AuthorLink.h"
#include "shell/ScreenRegistry.h"
#include "views/Screens.h"

namespace {
// A screen that records its hooks, for the rules the stack keeps.
struct Hooks
{
    int made = 0;
    int created = 0;
    int activated = 0;
};
Hooks s_probe;
Hooks s_keptProbe;

class ProbeView : public View
{
public:
    explicit ProbeView(Hooks *hooks)
        : m_hooks(hooks)
    {
        ++m_hooks->made;
    }
    void creationComplete() override { ++m_hooks->created; }
    void viewActivate() override { ++m_hooks->activated; }

    // A handler that moves the stack and then goes on using its own screen,
    // as a result handler does when it hides its spinner after pushing.
    void pushThenTouch(const QString &kind)
    {
        viewStack()->pushView(kind);
        hideBusy();
        m_touched = true;
    }
    void popThenTouch()
    {
        viewStack()->popView();
        hideBusy();
        m_touched = true;
    }
    bool m_touched = false;

private:
    Hooks *m_hooks;
};

void registerProbes()
{
    ScreenRegistry::add({"ProbeView", []() -> View * { return new ProbeView(&s_probe); }, false});
    ScreenRegistry::add({"ProbeKeptView", []() -> View * { return new ProbeView(&s_keptProbe); }, true});
}

const QStringList kKeptAlive = {QStringLiteral("LatestKuveroView"),      QStringLiteral("CategoriesView"),
                                QStringLiteral("ListOfRecipesView"),     QStringLiteral("ListOfKuveroDetailView"),
                                QStringLiteral("UserRecipeDetailView"), QStringLiteral("RecipesByUserView")};
} // namespace

class StackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerProbes(); }
    void init()
    {
        s_probe = {};
        s_keptProbe = {};
    }

    void coveredScreenIsKeptOrMadeAnew_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("keptAlive");
        for (const QString &kind : Screens::kinds()) {
            if (kind != QLatin1String("NewHomeView"))
                QTest::newRow(qPrintable(kind)) << kind << kKeptAlive.contains(kind);
        }
    }
    void coveredScreenIsKeptOrMadeAnew()
    {
        QFETCH(QString, kind);
        QFETCH(bool, keptAlive);
        AppHarness h;
        h.stack()->pushView(kind, QStringLiteral("pushed with this"));
        QPointer<View> first = h.top();
        QVERIFY(first);
        h.stack()->pushView(QStringLiteral("FaqView"));
        h.settle();
        QCOMPARE(bool(first), keptAlive);
        QCOMPARE(h.stack()->viewAt(1) != nullptr, keptAlive);

        h.stack()->popView();
        h.settle();
        QCOMPARE(h.kinds(), (QStringList{QStringLiteral("NewHomeView"), kind}));
        View *again = h.top();
        QVERIFY(again);
        QCOMPARE(again == first.data(), keptAlive);
        // Made anew or not, it keeps the data object it was pushed with.
        QCOMPARE(again->data().toString(), QStringLiteral("pushed with this"));
        h.closeAllPopups();
    }

    // A layout moved to another folder must not leave an address behind:
    // every screen's layout, and every complete module address a layout
    // names (pop-ups, the web view, the picture dialog, pictures), exists.
    void everyAddressIsInTheModule()
    {
        AppHarness h; // the application registers its screens
        for (const QString &kind : Screens::kinds()) {
            const QUrl layout = ScreenRegistry::layout(kind);
            QVERIFY2(QFile::exists(QLatin1Char(':') + layout.path()), qPrintable(kind + QLatin1String(": ") + layout.toString()));
        }
        QVERIFY(QFile::exists(QLatin1Char(':') + ViewStack::windowLayout().path()));
        static const QRegularExpression address(QStringLiteral("\"qrc:(/qt/qml/MyKuvero/[^\"]+)\""));
        int named = 0;
        QDirIterator files(QStringLiteral(":/qt/qml/MyKuvero"), {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            QFile source(file);
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(source.readAll());
            for (const QRegularExpressionMatch &match : address.globalMatch(text)) {
                const QString path = match.captured(1);
                // "…/components/" + name + ".qml": the folder must exist.
                const QString target = path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
                QVERIFY2(QFileInfo::exists(QLatin1Char(':') + target), qPrintable(file + QLatin1String(" names ") + path));
                ++named;
            }
        }
        QVERIFY(named > 10);
    }

    void hooksRunPerInstanceAndPerShowing()
    {
        AppHarness h;
        h.stack()->pushView(QStringLiteral("ProbeView"));
        h.stack()->pushView(QStringLiteral("ProbeKeptView"));
        QCOMPARE(s_probe.made, 1);
        QCOMPARE(s_probe.created, 1);
        QCOMPARE(s_probe.activated, 1);
        QCOMPARE(s_keptProbe.created, 1);
        QCOMPARE(s_keptProbe.activated, 1);

        h.stack()->pushView(QStringLiteral("FaqView"));
        h.stack()->popView(); // the kept one shows again, as it was
        QCOMPARE(s_keptProbe.made, 1);
        QCOMPARE(s_keptProbe.created, 1);
        QCOMPARE(s_keptProbe.activated, 2);

        h.stack()->popView(); // the other one is made anew
        QCOMPARE(s_probe.made, 2);
        QCOMPARE(s_probe.created, 2);
        QCOMPARE(s_probe.activated, 2);
        h.settle();
    }

    void aHandlerMayMoveTheStackUnderItself()
    {
        AppHarness h;
        h.stack()->pushView(QStringLiteral("ProbeView"));
        QPointer<ProbeView> probe = static_cast<ProbeView *>(h.top());
        probe->pushThenTouch(QStringLiteral("FaqView"));
        QVERIFY(probe && probe->m_touched); // freed later, not under its handler
        h.settle();
        QVERIFY(!probe);

        h.stack()->popView();
        probe = static_cast<ProbeView *>(h.top());
        probe->popThenTouch();
        QVERIFY(probe && probe->m_touched);
        h.settle();
        QVERIFY(!probe);
        QCOMPARE(h.kinds(), QStringList{QStringLiteral("NewHomeView")});

        h.stack()->pushView(QStringLiteral("ProbeKeptView"));
        View *kept = h.top();
        kept->homeButton_clickHandler();
        h.settle();
        QCOMPARE(h.kinds(), QStringList{QStringLiteral("NewHomeView")});
    }

    // A screen moves the stack only while it is on top: a back press or a
    // reply that reaches a covered screen pops or pushes nothing.
    void aCoveredScreenMovesNothing()
    {
        AppHarness h;
        h.stack()->pushView(QStringLiteral("ProbeKeptView"));
        View *kept = h.top();
        h.stack()->pushView(QStringLiteral("FaqView"));
        QVERIFY(!kept->pop());
        QVERIFY(!kept->push(QStringLiteral("GlossaryView")));
        kept->homeButton_clickHandler();
        kept->categoriesButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "ProbeKeptView", "FaqView"}));
        QVERIFY(h.top()->pop());
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "ProbeKeptView"}));
    }

    void homeButtonReturnsToAFreshHomeScreen()
    {
        AppHarness h;
        QPointer<View> home = h.top();
        home->homeButton_clickHandler(); // on the home screen: nothing changes
        h.settle();
        QCOMPARE(home.data(), h.top());

        for (const char *kind : {"ListOfRecipesView", "ListOfKuveroDetailView", "FaqView", "ProbeKeptView"})
            h.stack()->pushView(QLatin1String(kind));
        QPointer<View> kept = h.stack()->viewAt(1);
        QVERIFY(kept);
        h.top()->homeButton_clickHandler();
        h.settle();
        QCOMPARE(h.kinds(), QStringList{QStringLiteral("NewHomeView")});
        QVERIFY(!kept); // kept alive only while covered, not once popped
        QVERIFY(!home); // the home screen was discarded when covered...
        QVERIFY(qobject_cast<View *>(h.top()));
        QCOMPARE(h.top()->kind(), QStringLiteral("NewHomeView")); // ...and made anew
        h.closeAllPopups();
    }

    void sectionButtonPushesItsScreenAgain_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("button");
        QTest::newRow("categories") << "CategoriesView" << "categoriesButton_clickHandler";
        QTest::newRow("glossary") << "GlossaryView" << "glossaryButton_clickHandler";
        QTest::newRow("faq") << "FaqView" << "faqButton_clickHandler";
    }
    void sectionButtonPushesItsScreenAgain()
    {
        QFETCH(QString, kind);
        QFETCH(QString, button);
        AppHarness h;
        h.stack()->pushView(kind);
        QVERIFY(QMetaObject::invokeMethod(h.top(), qPrintable(button)));
        QCOMPARE(h.kinds(), (QStringList{QStringLiteral("NewHomeView"), kind, kind}));
        h.closeAllPopups();
    }

    // Back on the second FAQ returns home at once, not to the first FAQ.
    void backOnASecondFaqReturnsHome_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sectionButton");
        QTest::addColumn<QString>("backButton");
        QTest::newRow("faq") << "FaqView" << "faqButton_clickHandler" << "faqViewBackButton_clickHandler";
        QTest::newRow("categories") << "CategoriesView" << "categoriesButton_clickHandler"
                                    << "categoriesViewBackButton_clickHandler";
        QTest::newRow("glossary") << "GlossaryView" << "glossaryButton_clickHandler"
                                  << "glossaryPageBackButton_clickHandler";
    }
    void backOnASecondFaqReturnsHome()
    {
        QFETCH(QString, kind);
        QFETCH(QString, sectionButton);
        QFETCH(QString, backButton);
        AppHarness h;
        h.stack()->pushView(kind);
        QVERIFY(QMetaObject::invokeMethod(h.top(), qPrintable(sectionButton)));
        if (h.top()->metaObject()->indexOfMethod(qPrintable(backButton + QStringLiteral("()"))) < 0)
            QSKIP("the screen has no back button yet");
        QVERIFY(QMetaObject::invokeMethod(h.top(), qPrintable(backButton)));
        h.settle();
        QCOMPARE(h.kinds(), QStringList{QStringLiteral("NewHomeView")});
        h.closeAllPopups();
    }

    // A screen that leaves with a slide lives until the slide has ended:
    // a covered one that is not kept alive, and a popped one, which stays a
    // row of the model past the top meanwhile. Without a slide both go at once.
    void leavingScreensLiveUntilTheirSlideEnds_data()
    {
        QTest::addColumn<bool>("sliding");
        QTest::newRow("a slide runs") << true;
        QTest::newRow("nothing slides") << false;
    }
    void leavingScreensLiveUntilTheirSlideEnds()
    {
        QFETCH(bool, sliding);
        AppHarness h;
        h.stack()->pushView(QStringLiteral("FaqView"));
        QPointer<View> covered = h.top();
        h.stack()->setTransitionRunning(sliding); // as the presenter reports it
        h.stack()->pushView(QStringLiteral("EmailSupportView"), {}, ViewStack::SlideLeft);
        QPointer<View> popped = h.top();
        h.settle();
        QCOMPARE(bool(covered), sliding);
        h.stack()->setTransitionRunning(false);
        h.settle();
        QVERIFY(!covered);

        h.stack()->setTransitionRunning(sliding);
        h.stack()->popView(ViewStack::SlideRight);
        h.settle();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "FaqView"}));
        QCOMPARE(h.stack()->rowCount(), h.stack()->depth() + (sliding ? 1 : 0));
        QCOMPARE(bool(popped), sliding);
        h.stack()->setTransitionRunning(false);
        h.settle();
        QCOMPARE(h.stack()->rowCount(), h.stack()->depth());
        QVERIFY(!popped);
    }

    void transitionsAndRefusals()
    {
        AppHarness h;
        QSignalSpy about(h.stack(), &ViewStack::aboutToChange);
        h.stack()->pushView(QStringLiteral("FaqView"), {}, ViewStack::SlideLeft);
        QCOMPARE(h.stack()->transition(), ViewStack::SlideLeft);
        h.stack()->popView(ViewStack::SlideRight);
        QCOMPARE(h.stack()->transition(), ViewStack::SlideRight);
        QCOMPARE(about.count(), 2);
        QCOMPARE(about.at(0).at(0).value<ViewStack::Transition>(), ViewStack::SlideLeft);

        // The home screen is never popped, and an unknown screen is not pushed.
        h.stack()->popView();
        QTest::ignoreMessage(QtWarningMsg, "ViewStack: no screen named NoSuchView");
        h.stack()->pushView(QStringLiteral("NoSuchView"));
        QCOMPARE(h.kinds(), QStringList{QStringLiteral("NewHomeView")});
        QCOMPARE(about.count(), 2);
    }

    // The author name takes the tap first; the list's tap handler then runs.
    void authorTapKeepsTheListFromOpeningTheRecipe_data()
    {
        QTest::addColumn<bool>("authorFirst");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<bool>("recipeOpened");
        QTest::newRow("row tapped") << false << QStringList{"NewHomeView", "LatestKuveroView"} << true;
        QTest::newRow("author tapped")
            << true << QStringList{"NewHomeView", "LatestKuveroView", "RecipesByUserView"} << false;
    }
    void authorTapKeepsTheListFromOpeningTheRecipe()
    {
        QFETCH(bool, authorFirst);
        QFETCH(QStringList, kinds);
        QFETCH(bool, recipeOpened);
        AppHarness h;
        View *list = h.push<View>(QStringLiteral("LatestKuveroView"));
        if (authorFirst)
            AuthorLink::open(h.locator(), h.stack(), QStringLiteral("mak_teh"));
        bool opened = false;
        list->listTap([&] { opened = true; });
        QCOMPARE(opened, recipeOpened);
        QCOMPARE(h.kinds(), kinds);
        QCOMPARE(h.locator()->pushViewCheck(), false);
        if (authorFirst)
            QCOMPARE(h.locator()->recipeAuthor(), QStringLiteral("mak_teh"));

        // The next plain tap on a row opens its recipe again.
        opened = false;
        list->listTap([&] { opened = true; });
        QVERIFY(opened);
        h.closeAllPopups();
    }
};

QTEST_MAIN(StackTest)
#include "tst_stack.moc"
