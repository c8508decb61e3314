/*
 * Runs each written date through the shared formatter and through two screens' own dateDisplay,
 * expecting the same text from all three. Readable dates come out day first, and anything else
 * comes back as written apart from outer blanks.
 */
#include <QtTest>

#include "service/ServiceDate.h"
#include "views/glossary/GlossaryDetailView.h"
#include "views/recipe/SearchedRecipeDetailView.h"

// Every screen that shows a date from the service reads it by the same rules.
class DatesTest : public QObject
{
    Q_OBJECT

private slots:
    // The day must be taken from the text itself: 23:30 at -08:00 is already 07:30 UTC on the 6th,
    // so converting to UTC would show 06/01/2011.
    void everyScreenShowsTheSameDate_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("shown");
        QTest::newRow("date") << "2011-01-05" << "05/01/2011";
        QTest::newRow("date without leading zeros") << "2011-1-5" << "05/01/2011";
        QTest::newRow("slashes") << "2011/01/05" << "05/01/2011";
        QTest::newRow("ISO timestamp, UTC") << "2011-01-05T10:20:30Z" << "05/01/2011";
        QTest::newRow("ISO timestamp, fraction") << "2011-01-05T10:20:30.250Z" << "05/01/2011";
        // The day as the service wrote it, not shifted into another zone.
        QTest::newRow("ISO timestamp, late in a zone") << "2011-01-05T23:30:00-08:00" << "05/01/2011";
        QTest::newRow("date and time with zone") << "2011-01-05 10:20:30 +0800" << "05/01/2011";
        QTest::newRow("blanks around") << "  2011-01-05\n" << "05/01/2011";
        QTest::newRow("RFC 2822") << "Wed, 05 Jan 2011 10:20:30 +0000" << "05/01/2011";
        QTest::newRow("empty") << "" << "";
        // An impossible day is handed back, not rolled over into March.
        QTest::newRow("no such day") << "2011-02-30" << "2011-02-30";
        QTest::newRow("not a date") << "kelmarin" << "kelmarin";
        QTest::newRow("not a date, blanks around") << " kelmarin " << "kelmarin";
        // The whole text must fit a date form; accepting a matching start would turn this into
        // 05/01/2011.
        QTest::newRow("digits run on") << "2011-01-051" << "2011-01-051";
    }
    void everyScreenShowsTheSameDate()
    {
        QFETCH(QString, written);
        QFETCH(QString, shown);
        QCOMPARE(ServiceDate::display(written), shown);
        QCOMPARE(GlossaryDetailView::dateDisplay(written), shown);
        const SearchedRecipeDetailView recipeScreen;
        QCOMPARE(recipeScreen.dateDisplay(written), shown);
    }
};

QTEST_GUILESS_MAIN(DatesTest)
#include "tst_dates.moc"
