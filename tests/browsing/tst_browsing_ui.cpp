/*
 * Drives the browsing screens in a real window against a fake service. Each test builds its own
 * UiHarness, scripts the replies, moves between screens by mouse, keys or handler calls, then
 * checks the drawn items, the stack of screen kinds and the state held by the locator. Replies
 * have to be scripted before the action that fetches them, and a wait or a render has to come
 * between an action and the check on what it draws. The static helpers find items, send the input
 * and build the reply bodies.
 */
#include <QtTest>

#include "UiHarness.h"
#include "service/RecordMapping.h"
#include "views/browsing/NewHomeView.h"
#include "views/browsing/PagedRecipeView.h"
#include "views/browsing/RecipesByUserView.h"
#include "vo/CategoryVO.h"

// The browsing screens drawn with data: what the user sees and what a real
// tap, key or swipe on them does. Saves a phone and a tablet screenshot of
// each screen.
class BrowsingUiTest : public QObject
{
    Q_OBJECT

    // Every visible item of that name on the active screen, top to bottom.
    static QList<QQuickItem *> all(UiHarness &ui, const QString &name)
    {
        // The search starts at the active screen's own item, found by its kind, so rows that
        // belong to screens beneath it are not counted. With no such item the list is empty, and
        // value(i) on it then gives null.
        QQuickItem *screen = ui.find(ui.top()->kind());
        if (!screen)
            return {};
        QList<QQuickItem *> found =
            UiHarness::findAll(screen, [&](QQuickItem *item) { return item->objectName() == name; });
        // Sorting by scene position makes an index mean a place on the screen: value(0) is the
        // topmost row, and items at the same height, such as the page cells, run from left to
        // right.
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToScene(QPointF()), pb = b->mapToScene(QPointF());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return found;
    }

    // Sends a real press and release to the middle of the item, then renders for 50 so that the
    // effect is there for the next check. A null item fails the test here, but QVERIFY returns
    // only from this helper, so the caller runs on.
    static void click(UiHarness &ui, QQuickItem *item)
    {
        QVERIFY(item);
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(item));
        ui.render(50);
    }

    // Moves the pointer in ten small steps with a wait after each, so the screen sees a travelling
    // finger and not one jump. From (300, 300) to (80, 310) the first step lands on (278, 301),
    // the last on the end point itself, where the button is released.
    static void drag(UiHarness &ui, QPoint from, QPoint to)
    {
        QTest::mousePress(ui.window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(ui.window(), from + (to - from) * step / 10);
            QTest::qWait(10);
        }
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, to);
        ui.render(50);
    }

    // A picture for each recipe, so the rows show real thumbnails.
    static void servePictures(UiHarness &ui, int firstId, int count)
    {
        // Both %1 marks take the same id, so id 7 is served at picture/image/7/thumb/p7.jpg. The
        // id is also the shade, which gives each recipe its own swatch call.
        for (int id = firstId; id < firstId + count; ++id)
            servePicture(ui, QStringLiteral("picture/image/%1/thumb/p%1.jpg").arg(id).toUtf8(), id);
    }

    // The path is relative to the service's base address, with no leading slash, as the callers
    // here build it.
    static void servePicture(UiHarness &ui, const QByteArray &path, int shade)
    {
        ui.service.always(path, FakeService::swatch(shade, QSize(120, 120)));
    }

    // Takes the addresses from the category records themselves and cuts off the base address by
    // its length, leaving the path the service is asked for. This relies on each address beginning
    // with baseUrl().
    static void serveCategoryPictures(UiHarness &ui)
    {
        ObservableList *categories = ui.locator()->categoriesArrayCol();
        for (int i = 0; i < categories->count(); ++i) {
            const QString address = categories->objectAt<CategoryVO>(i)->categoryImageURL();
            servePicture(ui, address.mid(ui.service.baseUrl().size()).toUtf8(), i);
        }
    }

    // Builds a reply of count recipes with ids that rise from firstId. Name and author follow from
    // the id: recipe 13 is names[5], Sup Tulang, by authors[1], chef_amin. Checks further down
    // count on this, so a change to either table or its order changes what they must expect. A
    // negative totalPages leaves the total_pages element out.
    static QByteArray recipes(int count, int firstId, int totalPages = -1)
    {
        static const char *names[] = {"Nasi Lemak Sambal Sotong", "Ayam Masak Merah", "Rendang Tok", "Laksa Johor",
                                      "Kuih Seri Muka", "Sup Tulang", "Roti Jala", "Kek Batik"};
        static const char *authors[] = {"makcik_siti", "chef_amin", "dapur_ana", "abang_zul"};
        QByteArray out = "<recipes>";
        if (totalPages >= 0)
            out += "<total_pages>" + QByteArray::number(totalPages) + "</total_pages>";
        for (int i = 0; i < count; ++i) {
            const int id = firstId + i;
            QByteArray one = Xml::recipe(id, QString::fromLatin1(names[id % 8]), QString::fromLatin1(authors[id % 4]));
            // Swaps the short "About ..." text for a longer one. It matches the wording by its
            // exact bytes, so if Xml::recipe writes that text differently, nothing is replaced and
            // the short text stays.
            one.replace("About " + QByteArray(names[id % 8]),
                        "Resipi keluarga yang mudah disediakan, sedap dimakan panas-panas bersama keluarga "
                        "pada hujung minggu.");
            out += one;
        }
        return out + "</recipes>";
    }

    // Takes the phone picture at the present window size, so a caller must not have resized
    // before. The size is put back to 360 by 640 at the end, because the drags that follow use
    // fixed points that fit the phone layout.
    static void shoot(UiHarness &ui, const QString &name)
    {
        ui.render(300);
        ui.shot(QStringLiteral("browsing"), name + QStringLiteral("-phone"));
        ui.resize(QSize(800, 1280));
        ui.render(300);
        ui.shot(QStringLiteral("browsing"), name + QStringLiteral("-tablet"));
        ui.resize(QSize(360, 640));
    }

    // Called last in a test, so that it covers the QML warnings of the whole run; their text
    // becomes the failure message.
    static void noWarnings(UiHarness &ui)
    {
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    // Thumbnails are fetched as rows are drawn, so their requests would mix with the ones under
    // test. Leaving them out lets a test compare the exact list, or the last entry, of the data
    // requests.
    static QList<QByteArray> serviceTargets(UiHarness &ui)
    {
        QList<QByteArray> out;
        for (const QByteArray &target : ui.service.targets()) {
            if (!target.startsWith("picture/"))
                out.append(target);
        }
        return out;
    }

private slots:
    // Follows the home screen from the signed-out label through a typed search to the signed-in
    // label, all in one harness, so each part starts from the state the part before it left.
    void home()
    {
        UiHarness ui;
        ui.service.replyXml("search_recipe", recipes(3, 1, 2));
        servePictures(ui, 1, 3);
        QCOMPARE(ui.textOf(QStringLiteral("btLogin")), QStringLiteral("Masuk / Daftar"));
        QVERIFY(ui.find(QStringLiteral("logo")));
        QVERIFY(ui.find(QStringLiteral("latestKuveroButton")));
        QVERIFY(ui.find(QStringLiteral("allKuveroButton")));
        QCOMPARE(ui.find(QStringLiteral("homeButton"))->property("current").toBool(), true);
        shoot(ui, QStringLiteral("home"));

        // Typing and Enter in the field: the search leaves, the field lets go.
        QQuickItem *field = ui.find(QStringLiteral("searchTI"));
        // The click has to come first: key events sent to the window go to the item with active
        // focus.
        click(ui, field);
        QVERIFY(field->hasActiveFocus());
        // Looping over a QByteArray gives the ten characters only. A loop over the bare literal
        // would also send its closing null as a key.
        for (char c : QByteArray("Nasi Lemak"))
            QTest::keyClick(ui.window(), c);
        // Reads the text from the C++ side of the field, which shows that what was typed in QML
        // has reached the view that sends the search.
        QCOMPARE(ui.top<NewHomeView>()->searchTI()->text(), QStringLiteral("Nasi Lemak"));
        QTest::keyClick(ui.window(), Qt::Key_Return);
        QVERIFY(!field->hasActiveFocus());
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == 2; }));
        // Exactly one data request, with the space written as %20: typing the ten characters sent
        // none.
        QCOMPARE(serviceTargets(ui), QList<QByteArray>{"search_recipe?name=Nasi%20Lemak"});

        ui.top()->homeButton_clickHandler();
        // Saving the email does not change a home screen already on show. Pushing another view and
        // popping it shows home again, and that is when the saved login is read.
        ui.settings.setValue(QStringLiteral("email"), QStringLiteral("siti@example.my"));
        ui.push<View>(QStringLiteral("FaqView"));
        ui.stack()->popView();
        ui.render();
        QCOMPARE(ui.textOf(QStringLiteral("btLogin")), QStringLiteral("Saya Kuvero"));
        click(ui, ui.find(QStringLiteral("btLogin")));
        QCOMPARE(ui.kinds().last(), QStringLiteral("LoginUserView"));
        noWarnings(ui);
    }

    // Walks from page 1 to page 4 of a search by button, swipe and tap. Each page move pushes one
    // more screen, which is why the expected stack size grows by one every time.
    void searchResults()
    {
        UiHarness ui;
        servePictures(ui, 1, 40);
        // A script without a query answers any search that has no closer match, here pages 1 and
        // 2. Pages 3 and 4 have their own targets, so their rows, from ids 9 and 13, differ from
        // the earlier ones.
        ui.service.replyXml("search_recipe", recipes(4, 1, 5));
        ui.service.replyXml("search_recipe?name=Ayam&page=3", recipes(4, 9));
        ui.service.replyXml("search_recipe?name=Ayam&page=4", recipes(4, 13));
        ui.service.replyXml("user_recipes", recipes(2, 20));
        ui.top<NewHomeView>()->searchTI()->setText(QStringLiteral("Ayam"));
        // 13 is the key code of Enter. Calling the handler starts the search without going through
        // focus and key events, which home() covers.
        ui.top<NewHomeView>()->searchTI_keyDownHandler(13);
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == 2; }));
        ui.top<PagedRecipeView>()->nxt_clickHandler(); // page 2: scripted by the path
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == 3; }));
        ui.render(300);

        QCOMPARE(ui.textOf(QStringLiteral("searchStringLabel")), QStringLiteral("Senarai resepi untuk carian  Ayam"));
        QCOMPARE(ui.textOf(QStringLiteral("pageIndexlabel")), QStringLiteral("2 / 5"));
        QCOMPARE(all(ui, QStringLiteral("lbKuveroName")).size(), 4);
        // The cell of the page on show stands out.
        const QList<QQuickItem *> cells = all(ui, QStringLiteral("pagesLabel"));
        // One cell for each of the 5 pages in total_pages. The mark sits on the cell, the parent
        // of the label, and index 1 is page 2.
        QCOMPARE(cells.size(), 5);
        for (int i = 0; i < cells.size(); ++i)
            QCOMPARE(cells[i]->parentItem()->property("current").toBool(), i == 1);
        shoot(ui, QStringLiteral("search-results"));

        // A swipe from right to left is the next page.
        drag(ui, QPoint(300, 300), QPoint(80, 310));
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == 4; }));
        QCOMPARE(ui.locator()->searchRecipePageNumber(), 3);
        ui.render(300);

        // A tap on the page-number cell 4 loads it; the number itself acts.
        click(ui, all(ui, QStringLiteral("pagesLabel")).value(3));
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == 5; }));
        QCOMPARE(ui.locator()->searchRecipePageNumber(), 4);
        ui.render(300);

        // A tap on an author's name opens that author; on the row, the recipe.
        click(ui, all(ui, QStringLiteral("lbKuveroAuthor")).value(0));
        QCOMPARE(ui.kinds().last(), QStringLiteral("RecipesByUserView"));
        // Page 4 starts with recipe 13, and 13 % 4 = 1 picks chef_amin. The tap must reach the
        // name and not the row behind it, which would have opened the recipe.
        QCOMPARE(ui.locator()->recipeAuthor(), QStringLiteral("chef_amin"));
        QCOMPARE(ui.locator()->pushViewCheck(), false);
        ui.top<RecipesByUserView>()->latestKuveroPageBackButton_clickHandler();
        ui.render(300);
        // Going back has to bring the rows of page 4 up again before this tap. The index stored is
        // zero-based, so the second row gives 1.
        click(ui, all(ui, QStringLiteral("lbKuveroName")).value(1));
        QCOMPARE(ui.kinds().last(), QStringLiteral("SearchedRecipeDetailView"));
        QCOMPARE(ui.locator()->searchRecipeArrayIndex(), 1);
        noWarnings(ui);
    }

    // Covers the ends of the page range, a tap on empty list space, and the difference between
    // dragging the page strip and swiping over the recipes.
    void catalogue()
    {
        UiHarness ui;
        servePictures(ui, 1, 8);
        ui.service.replyXml("fetch_recipes", recipes(3, 1, 12));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(1));
        // The replies must be scripted before startUp(), since the catalogue list fills from them.
        // The wait for 3 rows keeps the catalogue from being opened before its data is there.
        ui.startUp();
        QVERIFY(ui.waitFor([&] { return ui.locator()->listOfKuveresArray()->count() == 3; }));
        ui.top<NewHomeView>()->allKuveroButton_clickHandler();
        ui.render(300);
        QCOMPARE(ui.textOf(QStringLiteral("pageIndexlabel")), QStringLiteral("1 / 12"));
        // On page 1 of 12 there is nothing before, so the button to the first page is off, while
        // the one to the next page is on.
        QVERIFY(!ui.find(QStringLiteral("first"))->isEnabled());
        QVERIFY(ui.find(QStringLiteral("nxt"))->isEnabled());
        shoot(ui, QStringLiteral("catalogue"));

        // A tap below the last row selects no row.
        QQuickItem *list = ui.find(QStringLiteral("list"));
        // The point lies 10 above the lower edge of the list, where three rows do not reach. The
        // click still lands on the list, which answers with a message in place of opening a
        // recipe.
        QTest::mouseClick(ui.window(), Qt::LeftButton, {},
                          list->mapToScene(QPointF(list->width() / 2, list->height() - 10)).toPoint());
        ui.render(50);
        QCOMPARE(ui.popupMessages(), QStringList{QStringLiteral("Please Select a Recipe!")});
        // The message has to be closed before the next click can go to the page button.
        ui.pressOk();

        click(ui, ui.find(QStringLiteral("nxt")));
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == 3; }));
        ui.render(300);
        QCOMPARE(ui.textOf(QStringLiteral("pageIndexlabel")), QStringLiteral("2 / 12"));

        // A drag along the page strip scrolls it and turns no page.
        QQuickItem *strip = ui.find(QStringLiteral("list1"));
        // The drag runs 240 to the left, from 120 right of the centre to 120 left of it: the same
        // direction as the swipe that turns to the next page elsewhere.
        const QPoint stripCentre = UiHarness::centreOf(strip);
        drag(ui, stripCentre + QPoint(120, 0), stripCentre - QPoint(120, 0));
        // Leaves time for a page turn to show itself, so that the unchanged count of 3 screens
        // means something.
        QTest::qWait(200);
        QCOMPARE(ui.kinds().size(), 3);
        QCOMPARE(ui.locator()->pageNumber(), 2);

        // A swipe from left to right over the recipes is the page before.
        drag(ui, QPoint(60, 250), QPoint(300, 240));
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == 4; }));
        // The page before is pushed as a new screen too, so the stack grows to 4 while the page
        // number falls from 2 to 1. Only the slide direction tells the user that this is a step
        // back.
        QCOMPARE(ui.locator()->pageNumber(), 1);
        QCOMPARE(ui.stack()->transition(), ViewStack::SlideRight);
        ui.render(300);
        // Back leaves the catalogue as a whole: the three catalogue screens go at once and home
        // alone remains.
        click(ui, ui.find(QStringLiteral("listOfKuveroPageBackButton")));
        QCOMPARE(ui.kinds(), QStringList{"NewHomeView"});
        noWarnings(ui);
    }

    // Only the catalogue screen on top shows rows: the covered copies hold
    // none, and no layout once the slide has ended, so a page move rebuilds
    // nothing beneath. A recipe opened and closed again leaves the list
    // where the user had scrolled it.
    void coveredCatalogueScreensHoldNoRows()
    {
        UiHarness ui;
        servePictures(ui, 1, 40);
        ui.service.replyXml("fetch_recipes", recipes(10, 1, 5));
        // Each page has its own ids, page 2 holding 20 to 29, so the pages can be told apart. The
        // start-up reply, sent without a page, brings the total of 5.
        for (int page = 1; page <= 5; ++page)
            ui.service.replyXml("fetch_recipes?page=" + QByteArray::number(page), recipes(10, page * 10));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(1));
        ui.startUp();
        QVERIFY(ui.waitFor([&] { return ui.locator()->listOfKuveresArray()->count() == 10; }));
        ui.top<NewHomeView>()->allKuveroButton_clickHandler();
        QVERIFY(ui.waitFor([&] { return ui.top()->kind() == QStringLiteral("ListOfRecipesView")
                                        && !ui.stack()->transitionRunning(); }));
        for (int move = 0; move < 3; ++move) {
            const int depth = ui.stack()->depth();
            // The pointer has to be taken while this screen is still the active one. A QPointer
            // turns null when its item is deleted, which is how the loop sees below that the
            // layout is gone.
            QPointer<QQuickItem> outgoing = ui.find(QStringLiteral("ListOfRecipesView"));
            click(ui, ui.find(QStringLiteral("nxt")));
            // Waits for the push only, not for the end of the slide, because the next checks look
            // at the outgoing screen while it is still moving.
            QVERIFY(ui.waitFor([&] { return ui.stack()->depth() == depth + 1; }));
            // The outgoing screen slides out as it was, rows and all.
            QVERIFY(ui.stack()->transitionRunning());
            QVERIFY(outgoing && outgoing->isVisible());
            QQuickItem *outgoingList = outgoing->findChild<QQuickItem *>(QStringLiteral("list"));
            QVERIFY(outgoingList && outgoingList->property("count").toInt() == 10);
            QVERIFY(ui.waitFor([&] { return !ui.stack()->transitionRunning(); }));
            QVERIFY(ui.waitFor([&] { return !outgoing; })); // then its layout goes
        }
        // The first catalogue screen and the three pushed by the loop.
        QCOMPARE(ui.kinds().count(QStringLiteral("ListOfRecipesView")), 4);
        const int rowsOnTop = ui.find(QStringLiteral("list"))->property("count").toInt();
        QCOMPARE(rowsOnTop, 10);
        // Index 0 is home and the last index is the screen on show, so with a depth of 5 this
        // checks views 1 to 3.
        for (int i = 1; i < ui.stack()->depth() - 1; ++i) {
            auto *covered = qobject_cast<PagedRecipeView *>(ui.stack()->viewAt(i));
            QVERIFY(covered);
            QCOMPARE(covered->recipes(), nullptr);
            QVERIFY(covered->layoutDropped());
        }
        // Every row item in the window, drawn or not.
        std::function<int(QQuickItem *)> rowsIn = [&](QQuickItem *item) {
            // Counts an item by the name label inside each row and walks down through all child
            // items, so rows that are hidden or outside the window count as well.
            int rows = item->objectName() == QLatin1String("lbKuveroName") ? 1 : 0;
            for (QQuickItem *child : item->childItems())
                rows += rowsIn(child);
            return rows;
        };
        const int rowsBefore = rowsIn(ui.window()->contentItem());
        // The bound is 2 * 10 = 20 rows. Four screens that each kept their 10 rows could come to
        // 40 and would fail it.
        QVERIFY2(rowsBefore > 0 && rowsBefore <= 2 * rowsOnTop, qPrintable(QString::number(rowsBefore)));

        // Scrolled down, a recipe opened, back: the same rows, the same place.
        QQuickItem *list = ui.find(QStringLiteral("list"));
        list->setProperty("contentY", 400);
        ui.render(100);
        // Reads the position back because the list may not have settled at exactly 400. The later
        // check must compare with where the list really stood.
        const qreal scrolled = list->property("contentY").toReal();
        QVERIFY(scrolled > 100);
        ui.top<PagedRecipeView>()->list_clickHandler(3);
        QVERIFY(ui.waitFor([&] { return ui.top()->kind() == QStringLiteral("ListOfKuveroDetailView")
                                        && !ui.stack()->transitionRunning(); }));
        // The view directly beneath the one on top. Unlike a catalogue screen covered by another
        // page, it gives up its rows but keeps its layout, and the scroll position depends on
        // that.
        auto *underDetail = qobject_cast<PagedRecipeView *>(ui.stack()->viewAt(ui.stack()->depth() - 2));
        QCOMPARE(underDetail->recipes(), nullptr);
        QVERIFY(!underDetail->layoutDropped()); // the detail's back returns to it
        QMetaObject::invokeMethod(ui.top(), "kuveroDetailPageBackButton_clickHandler");
        QVERIFY(ui.waitFor([&] { return ui.top()->kind() == QStringLiteral("ListOfRecipesView")
                                        && !ui.stack()->transitionRunning(); }));
        // The same item, not merely one with the same name, shows that the layout was kept. The
        // rows come next, since a position of more than 100 needs them in place, and the retries
        // allow for both being restored a little later.
        QTRY_COMPARE(ui.find(QStringLiteral("list")), list);
        QTRY_COMPARE(list->property("count").toInt(), 10);
        QTRY_COMPARE(list->property("contentY").toReal(), scrolled);
        noWarnings(ui);
        ui.closeAllPopups();
    }

    // Goes from the latest recipes to one author, on to one of that author's recipes, and back
    // again, checking the screen reached at each step.
    void latestAndByAuthor()
    {
        UiHarness ui;
        servePictures(ui, 1, 12);
        ui.service.replyXml("fetch_recipes", recipes(6, 1, 2));
        ui.service.replyXml("fetch_glossaries", Xml::glossaries(1));
        ui.service.replyXml("user_recipes", recipes(3, 7));
        ui.startUp();
        QVERIFY(ui.waitFor([&] { return ui.locator()->latestKuveresArray()->count() == 6; }));
        click(ui, ui.find(QStringLiteral("latestKuveroButton")));
        QCOMPARE(ui.kinds().last(), QStringLiteral("LatestKuveroView"));
        // The reply holds 6 recipes, but the check asks only for at least 4 row items, so it does
        // not depend on how many fit the phone window.
        QCOMPARE(all(ui, QStringLiteral("lbKuveroName")).size() >= 4, true);
        shoot(ui, QStringLiteral("latest"));

        click(ui, all(ui, QStringLiteral("lbKuveroAuthor")).value(0));
        QCOMPARE(ui.kinds().last(), QStringLiteral("RecipesByUserView"));
        QVERIFY(ui.waitFor([&] { return !ui.top()->busyVisible(); }));
        // The name comes from the row that was tapped: recipe 1 has author 1 % 4 = 1, chef_amin.
        // The wait before this lets the author's own list arrive.
        QCOMPARE(ui.textOf(QStringLiteral("titleLabel")), QStringLiteral("Recipes By chef_amin"));
        QCOMPARE(all(ui, QStringLiteral("lbKuveroName")).size(), 3);
        shoot(ui, QStringLiteral("recipes-by-user"));

        // Another member's recipe opens read-only: no edit or delete.
        ui.service.replyXml("fetch_details", "<recipe><ingredients><ingredient><name>Santan</name>"
                                             "<ingredient_id>1</ingredient_id></ingredient></ingredients></recipe>");
        // The author's list holds ids 7, 8 and 9, so the second row is recipe 8. Its name is
        // names[8 % 8], Nasi Lemak Sambal Sotong, and its details are asked for with id=8.
        click(ui, all(ui, QStringLiteral("lbKuveroName")).value(1));
        QCOMPARE(ui.kinds().last(), QStringLiteral("LatestRecipeDetailView"));
        ui.render(200);
        QCOMPARE(ui.textOf(QStringLiteral("kuveroNameLabel")), QStringLiteral("Nasi Lemak Sambal Sotong"));
        QVERIFY(!ui.find(QStringLiteral("editRecipeButton")));
        QVERIFY(!ui.find(QStringLiteral("deleteRecipeButton")));
        QCOMPARE(serviceTargets(ui).last(), QByteArray("fetch_details?id=8"));
        // Popping the detail uncovers the author's list, and the back button pressed next belongs
        // to that list, not to the detail.
        ui.stack()->popView();
        ui.render(100);
        click(ui, ui.find(QStringLiteral("latestKuveroPageBackButton")));
        QCOMPARE(ui.kinds().last(), QStringLiteral("LatestKuveroView"));
        noWarnings(ui);
    }

    // Holds the search reply back so that the spinner in the tapped row stays on long enough to be
    // checked and photographed.
    void categories()
    {
        UiHarness ui;
        ui.service.replyXml("search_recipe", recipes(2, 1, 1));
        serveCategoryPictures(ui);
        servePictures(ui, 1, 2);
        click(ui, ui.find(QStringLiteral("categoriesButton")));
        ui.render(300);
        // Holding starts only after the category pictures have had time to load, as it would keep
        // their replies back too.
        ui.service.setHolding(true);
        QCOMPARE(ui.kinds().last(), QStringLiteral("CategoriesView"));
        QCOMPARE(ui.textOf(QStringLiteral("categoriesLabel")), QStringLiteral("Kategori Resepi"));
        QCOMPARE(ui.find(QStringLiteral("categoriesButton"))->property("current").toBool(), true);
        const QList<QQuickItem *> names = all(ui, QStringLiteral("categoryName"));
        QVERIFY(names.size() >= 5);
        QCOMPARE(names[0]->property("text").toString(), QStringLiteral("Ayam"));
        QCOMPARE(names[1]->property("text").toString(), QStringLiteral("Cookies"));

        // The third row is Daging. The tap sets the search text at once, before any reply is let
        // through.
        click(ui, names[2]);
        QCOMPARE(ui.locator()->searchString(), QStringLiteral("Daging"));
        const QList<QQuickItem *> spinners = all(ui, QStringLiteral("rowBusySpinner"));
        // One spinner in the whole list, and its centre is less than 4 from the centre of the
        // tapped name in height, so it belongs to that row and no other.
        QCOMPARE(spinners.size(), 1);
        QVERIFY(qAbs(UiHarness::centreOf(spinners[0]).y() - UiHarness::centreOf(names[2]).y()) < 4); // in the tapped row
        shoot(ui, QStringLiteral("categories"));
        // Lets the held search reply go, and only then does the result screen open as the third on
        // the stack.
        ui.service.releaseAll();
        QVERIFY(ui.waitFor([&] { return ui.kinds().size() == 3; }));
        noWarnings(ui);
    }
};

// Supplies main() and runs the private slots as tests. The .moc file is included below because a
// class with Q_OBJECT is defined in this .cpp file and not in a header.
QTEST_MAIN(BrowsingUiTest)
#include "tst_browsing_ui.moc"
