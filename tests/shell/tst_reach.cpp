/*
 * Drives the app on canned service replies and checks that what a user needs can be reached at
 * each window size. The main test loads the data, opens the screens of a table one after another
 * in the same app, collects the visible named items, and follows each up its parents to see
 * whether scrolling can bring it into the window. Replies have to be registered before the
 * start-up or the push that asks for them. Further tests check that pop-ups, call-outs and upload
 * controls are in view with no scrolling at all, and check the placement, scale and column rules
 * with plain numbers.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>
#include <functional>

#include "../authoring/AuthoringFixture.h"
#include "../recipe/DetailFixture.h"
#include "UiHarness.h"
#include "shell/Density.h"
#include "components/AlertWithButton.h"
#include "components/BirthdayCallout.h"
#include "components/TextInputHint.h"
#include "platform/SocialWebView.h"
#include "service/RecordMapping.h"
#include "views/authoring/CreateRecipeView.h"
#include "views/accounts/LoginPageView.h"
#include "views/browsing/NewHomeView.h"
#include "views/recipe/RecipeDetailView.h"
#include "views/accounts/RegisterNewUserView.h"
#include "vo/KuveroesVO.h"
#include "vo/UserVO.h"

// Every screen, with data in it, at six window sizes from a small phone to a
// landscape tablet: each named item on screen lies inside the window, or
// inside a list or scroll area that can be scrolled to it. Items under the
// bottom bar, past a clipping edge or beyond a scroll area's end fail.
// Saves <build>/screenshots/reach/<picture>-<w>x<h>.png; those of 320x480
// and 1280x800 are the README's (docs/screenshots).
namespace {

// Long enough to wrap over several lines, so that a tall row turns up among the short steps.
const char *const kLongStep =
    "Panaskan minyak di dalam kuali besar, masukkan bawang yang telah dikisar dan tumis dengan api "
    "sederhana sehingga naik bau dan minyak terpisah, kira-kira sepuluh minit, kacau sekali-sekala.";

// Builds a list reply with consecutive ids from firstId. A negative totalPages leaves the page
// count out of the reply; 0 would still be written. Names go by id modulo 8, so id 1 is Ayam Masak
// Merah and id 8 is Nasi Lemak Sambal Sotong.
QByteArray recipes(int count, int firstId, int totalPages = -1, const QString &author = QStringLiteral("aminah"))
{
    static const char *names[] = {"Nasi Lemak Sambal Sotong", "Ayam Masak Merah", "Rendang Tok", "Laksa Johor",
                                  "Kuih Seri Muka", "Sup Tulang", "Roti Jala", "Kek Batik"};
    QByteArray out = "<recipes>";
    if (totalPages >= 0)
        out += "<total_pages>" + QByteArray::number(totalPages) + "</total_pages>";
    for (int i = 0; i < count; ++i) {
        const int id = firstId + i;
        QByteArray one = Xml::recipe(id, QString::fromLatin1(names[id % 8]), author);
        // Relies on Xml::recipe writing "About " and the name: replace changes nothing when it
        // does not find the text, and the short description would then stay.
        one.replace("About " + QByteArray(names[id % 8]),
                    "Resipi keluarga yang mudah disediakan, sedap dimakan panas-panas pada hujung minggu.");
        out += one;
    }
    return out + "</recipes>";
}

QByteArray detail(int id)
{
    QByteArray out = "<recipe><recipe_id>" + QByteArray::number(id) + "</recipe_id><ingredients>";
    const char *ingredients[] = {"2 cawan beras", "1 biji kelapa, diparut dan diperah santannya", "3 helai daun pandan",
                                 "garam secukup rasa"};
    for (int i = 0; i < 4; ++i)
        out += "<ingredient><ingredient_id>" + QByteArray::number(100 + i) + "</ingredient_id><name>"
               + ingredients[i] + "</name></ingredient>";
    out += "</ingredients><instructions>";
    // Gives Langkah 1, the long text, Langkah 3 and Langkah 4, with ids 200 to 203.
    for (int i = 0; i < 4; ++i)
        out += "<instruction><instruction_id>" + QByteArray::number(200 + i) + "</instruction_id><name>"
               + (i == 1 ? QByteArray(kLongStep) : "Langkah " + QByteArray::number(i + 1)) + "</name></instruction>";
    return out + "</instructions></recipe>";
}

void servePicture(FakeService &service, const QByteArray &path, int shade)
{
    service.always(path, FakeService::swatch(shade, QSize(160, 120)));
}

void signIn(AppHarness &h)
{
    Detail::signIn(h);
    // Comes after the shared sign-in, so that the address lands on the user the locator holds from
    // then on.
    h.locator()->currentUser()->setEmail(QStringLiteral("aminah@example.com"));
}

// kuveresArray holds the user's own recipes, the one at index 1 with its lines.
void ownRecipes(AppHarness &h)
{
    signIn(h);
    auto *list = new ObservableList;
    h.locator()->setKuveresArray(list);
    // The ids are 11, 12 and 13, so index 1 is recipe 12, the id the detail reply below is built
    // with. Change one and the other two have to follow.
    RecordMapping::appendRecipes(Reply::decode(recipes(3, 11)), list);
    h.locator()->setUserRecipesArrayIndex(1);
    auto *record = list->objectAt<KuveroesVO>(1);
    const Reply reply = Reply::decode(detail(12));
    RecordMapping::appendIngredients(reply.root(u"recipe"), record->recepiIngredientsArray(), RecordMapping::Lines::Records);
    RecordMapping::appendInstructions(reply.root(u"recipe"), record->recepiInstructionsArray(), RecordMapping::Lines::Records);
}

// Copies of the name and place, so a report does not depend on the item still being there.
struct Miss
{
    QString name;
    QRectF where;
};

bool inside(const QRectF &inner, const QRectF &outer)
{
    return outer.adjusted(-1, -1, 1, 1).contains(inner);
}

// Where `item` can be brought into view, in scene coordinates: follows it up
// to the window, scrolling every list or scroll area on the way; an empty
// rectangle when some edge hides it for good.
QRectF reachableRect(QQuickItem *item)
{
    QRectF rect(0, 0, item->width(), item->height());
    QQuickItem *child = item;
    for (QQuickItem *parent = item->parentItem(); parent; child = parent, parent = parent->parentItem()) {
        // On each step rect is given in the frame of the parent just reached, so every check below
        // compares like with like.
        rect = child->mapRectToItem(parent, rect);
        // Only what hangs under the Flickable's content item moves with a scroll. A child attached
        // to the Flickable itself, such as a scroll bar, stays put and takes the ordinary clip
        // check.
        if (parent->inherits("QQuickFlickable") && child == parent->property("contentItem").value<QQuickItem *>()) {
            // In the content's frame: within the scrollable extent, then moved
            // into the viewport as a scroll would.
            const auto real = [parent](const char *name) { return parent->property(name).toReal(); };
            // rect still carries the current scroll offset; mapping it back into the content item
            // removes that, so the answer does not depend on where the list stands.
            const QRectF content = child->mapRectFromItem(parent, rect);
            // The origin of a list's content can differ from 0, so it is read and not assumed.
            // Content shorter than the viewport counts as filling it, hence qMax. With a
            // contentHeight of 800 an item at 700 to 720 fits, and one at 820 to 840 does not.
            const QRectF extent(real("originX") - real("leftMargin"), real("originY") - real("topMargin"),
                                qMax(real("contentWidth"), parent->width()) + real("leftMargin") + real("rightMargin"),
                                qMax(real("contentHeight"), parent->height()) + real("topMargin")
                                    + real("bottomMargin"));
            if (!inside(content, extent))
                return {};
            // An item larger than the viewport is cut to the viewport's size, so a tall item
            // counts as reachable although it never shows whole.
            const qreal w = qMin(rect.width(), parent->width());
            const qreal h = qMin(rect.height(), parent->height());
            // Moves the rectangle the way a scroll would. In a viewport 100 high an item 20 high
            // at y 700 comes to rest at y 80, and the walk goes on from there.
            rect = QRectF(qBound<qreal>(0, rect.x(), parent->width() - w), qBound<qreal>(0, rect.y(), parent->height() - h),
                          w, h);
            // The moved rectangle lies within the viewport, so the clip check has nothing left to
            // find. The loop header still steps up to the next parent.
            continue;
        }
        // The screen's content ends above the bottom bar.
        const bool contentArea = parent->objectName() == QLatin1String("contentArea");
        if ((parent->clip() || contentArea) && !inside(rect, QRectF(0, 0, parent->width(), parent->height())))
            return {};
    }
    // The walk ends at the window's root item, so the rectangle is now in scene coordinates.
    return rect;
}

void collect(QQuickItem *item, QList<QQuickItem *> &named)
{
    // Ends the whole branch: children of a hidden or fully transparent item cannot be seen either.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // An unnamed or zero-sized item is not listed itself, but its children are still visited
    // below.
    if (!item->objectName().isEmpty() && item->width() > 0 && item->height() > 0)
        named.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, named);
}

QList<Miss> unreachable(QQuickWindow *window)
{
    QList<QQuickItem *> named;
    collect(window->contentItem(), named);
    const QRectF screen(0, 0, window->width(), window->height());
    QList<Miss> misses;
    for (QQuickItem *item : std::as_const(named)) {
        const QRectF rect = reachableRect(item);
        // Empty means some edge on the way up hid the item. The place recorded is where the item
        // lies now, unscrolled, as it would look in the screenshot.
        if (rect.isEmpty() || !inside(rect, screen))
            misses.append({item->objectName(), item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))});
    }
    return misses;
}

// On screen as it stands, without any scroll.
bool inView(UiHarness &ui, const QString &name)
{
    QQuickItem *item = ui.find(name);
    if (!item)
        return false;
    QRectF rect(0, 0, item->width(), item->height());
    QQuickItem *child = item;
    // The same climb as in reachableRect, but with no special case for a Flickable: an item
    // scrolled past a clipping list's edge counts as out of view.
    for (QQuickItem *parent = item->parentItem(); parent; child = parent, parent = parent->parentItem()) {
        rect = child->mapRectToItem(parent, rect);
        if ((parent->clip() || parent->objectName() == QLatin1String("contentArea"))
            && !inside(rect, QRectF(0, 0, parent->width(), parent->height())))
            return false;
    }
    return inside(rect, QRectF(0, 0, ui.window()->width(), ui.window()->height()));
}

// One row of the screen table. The name must equal the kind of the view that open leaves on top,
// or the test stops there.
struct Screen
{
    const char *name;
    const char *picture; // the screenshot's name
    std::function<void(UiHarness &)> open;
};

// fill sets the lists and indexes the view works from, so it runs before the push, and so does
// registering the reply. The reply is that of recipe 12 whichever list the screen reads.
void showRecipe(UiHarness &ui, const char *kind, const std::function<void()> &fill)
{
    fill();
    ui.service.replyXml("fetch_details", detail(12));
    auto *view = ui.push<RecipeDetailView>(QLatin1String(kind));
    // Waits for the instruction rows, so that the screen is measured at full length and not half
    // empty.
    QVERIFY(ui.waitFor([&] { return !view->instructionRows().isEmpty(); }));
}

// Built once, on the first call, and shared by all sizes. That works because the openers capture
// nothing and get their harness as an argument.
const QList<Screen> &screens()
{
    static const QList<Screen> all{
        {"NewHomeView", "home", [](UiHarness &) {}},
        {"SearchResultView", "search-results",
         [](UiHarness &ui) {
             ui.top<NewHomeView>()->searchTI()->setText(QStringLiteral("Ayam"));
             ui.top<NewHomeView>()->searchTI_keyDownHandler(13);
             // The results screen may come up only with the service's answer, so its arrival is
             // waited for.
             QVERIFY(ui.waitFor([&] { return ui.top()->kind() == QLatin1String("SearchResultView"); }));
         }},
        {"ListOfRecipesView", "all-recipes", [](UiHarness &ui) { ui.push<View>(QStringLiteral("ListOfRecipesView")); }},
        {"LatestKuveroView", "latest-recipes", [](UiHarness &ui) { ui.push<View>(QStringLiteral("LatestKuveroView")); }},
        {"RecipesByUserView", "recipes-by-author",
         [](UiHarness &ui) {
             ui.locator()->setRecipeAuthor(QStringLiteral("aminah_binti_abdul_rahman"));
             ui.push<View>(QStringLiteral("RecipesByUserView"));
             // Three is the number of recipes prepare() puts in the user_recipes reply; the two
             // have to change together.
             QVERIFY(ui.waitFor([&] { return ui.locator()->kuveresArray()->count() == 3; }));
         }},
        {"CategoriesView", "categories", [](UiHarness &ui) { ui.push<View>(QStringLiteral("CategoriesView")); }},
        {"SearchedRecipeDetailView", "recipe-from-search",
         [](UiHarness &ui) {
             // Ids 11 to 13 with index 1 select recipe 12, in step with the detail reply.
             showRecipe(ui, "SearchedRecipeDetailView", [&] {
                 auto *list = new ObservableList;
                 RecordMapping::appendRecipes(Reply::decode(recipes(3, 11)), list);
                 ui.locator()->setSearchedKuveroArray(list);
                 ui.locator()->setSearchRecipeArrayIndex(1);
             });
         }},
        {"LatestRecipeDetailView", "recipe-from-latest",
         [](UiHarness &ui) {
             // No list is made here: start-up has filled the latest recipes, and six of them make
             // index 1 valid.
             showRecipe(ui, "LatestRecipeDetailView", [&] { ui.locator()->setLatestKuvereArrayIndex(1); });
         }},
        {"ListOfKuveroDetailView", "recipe-from-catalogue",
         [](UiHarness &ui) {
             showRecipe(ui, "ListOfKuveroDetailView", [&] { ui.locator()->setIndexListOfKuvero(1); });
         }},
        {"UserRecipeDetailView", "own-recipe",
         [](UiHarness &ui) {
             showRecipe(ui, "UserRecipeDetailView", [&] {
                 signIn(ui);
                 auto *list = new ObservableList;
                 RecordMapping::appendRecipes(Reply::decode(recipes(3, 11)), list);
                 ui.locator()->setKuveresArray(list);
                 ui.locator()->setUserRecipesArrayIndex(1);
             });
             // The reach check passes over hidden items in silence, so the button's presence has
             // to be asserted on its own.
             QVERIFY(ui.find(QStringLiteral("deleteRecipeButton")));
         }},
        {"EmailRecipeView", "email-recipe",
         [](UiHarness &ui) {
             // The mail screen is handed the record itself as its push argument, not an index into
             // a list.
             QObject *record = ui.locator()->latestKuveresArray()->objectAt(0);
             ui.push<View>(QStringLiteral("EmailRecipeView"), QVariant::fromValue(record));
         }},
        {"FaqView", "faq", [](UiHarness &ui) { ui.push<View>(QStringLiteral("FaqView")); }},
        {"EmailSupportView", "email-support", [](UiHarness &ui) { ui.push<View>(QStringLiteral("EmailSupportView")); }},
        {"LoginPageView", "login", [](UiHarness &ui) { ui.push<View>(QStringLiteral("LoginPageView")); }},
        {"RegisterNewUserView", "register", [](UiHarness &ui) { ui.push<View>(QStringLiteral("RegisterNewUserView")); }},
        {"LoginUserView", "my-recipes",
         [](UiHarness &ui) {
             signIn(ui);
             ui.push<View>(QStringLiteral("LoginUserView"));
             QVERIFY(ui.waitFor([&] { return ui.locator()->kuveresArray()->count() == 3; }));
         }},
        {"CreateRecipeView", "create-recipe",
         [](UiHarness &ui) {
             signIn(ui);
             ui.push<View>(QStringLiteral("CreateRecipeView"));
         }},
        {"CreateRecipePage2", "create-recipe-lines",
         [](UiHarness &ui) {
             ownRecipes(ui);
             // The id matches the record that ownRecipes selected at index 1.
             ui.locator()->setNewlyGeneratedRecipeId(12);
             ui.push<View>(QStringLiteral("CreateRecipePage2"));
         }},
        {"EditRecipe1", "edit-recipe",
         [](UiHarness &ui) {
             ownRecipes(ui);
             ui.push<View>(QStringLiteral("EditRecipe1"));
         }},
        {"EditRecipe2", "edit-recipe-lines",
         [](UiHarness &ui) {
             ownRecipes(ui);
             ui.push<View>(QStringLiteral("EditRecipe2"));
         }},
        {"GlossaryView", "glossary", [](UiHarness &ui) { ui.push<View>(QStringLiteral("GlossaryView")); }},
        {"GlossaryDetailView", "glossary-entry",
         [](UiHarness &ui) {
             // Within range, since prepare() waits until six glossary entries are loaded.
             ui.locator()->setGlossaryListIndex(1);
             ui.push<View>(QStringLiteral("GlossaryDetailView"));
         }},
    };
    return all;
}

// Shared by the tests that run once per window size. The row's name, such as 320x480, is also what
// sizeName gives for the pictures.
void addSizes()
{
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(320, 480), QSize(480, 320), QSize(800, 480), QSize(480, 800), QSize(768, 1024),
                             QSize(1280, 800)})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
}

QString sizeName(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The app at that size after start-up, with a catalogue, the latest recipes,
// a glossary, search and author replies and pictures for all of them.
void prepare(UiHarness &ui)
{
    ui.service.replyXml("fetch_recipes", recipes(6, 1, 3));
    ui.service.replyXml("fetch_glossaries", Xml::glossaries(6, 1, 3));
    ui.service.replyXml("search_recipe", recipes(5, 1, 4));
    ui.service.replyXml("user_recipes", recipes(3, 11));
    // Ids 1 to 14 cover the catalogue and glossary, 1 to 6, and the user's recipes, 11 to 13. arg
    // replaces both %1 marks at once, so id 3 gives picture/image/3/thumb/p3.jpg.
    for (int id = 1; id <= 14; ++id) {
        servePicture(ui.service, QStringLiteral("picture/image/%1/thumb/p%1.jpg").arg(id).toUtf8(), id);
        servePicture(ui.service, QStringLiteral("picture/image/%1/p%1.jpg").arg(id).toUtf8(), id);
        servePicture(ui.service, QStringLiteral("picture/glossary/%1.jpg").arg(id).toUtf8(), id);
    }
    ui.startUp();
    // Both lists must be complete before a screen opens, because some openers index straight into
    // them. The counts repeat the sizes of the replies above.
    QVERIFY(ui.waitFor([&] {
        return ui.locator()->glossaryList()->count() == 6 && ui.locator()->latestKuveresArray()->count() == 6;
    }));
}

// One miss reads like "belowWindow at 10,470 50x20"; several are joined by semicolons.
QString describe(const QList<Miss> &misses)
{
    QStringList out;
    for (const Miss &miss : misses)
        out << QStringLiteral("%1 at %2,%3 %4x%5")
                   .arg(miss.name)
                   .arg(miss.where.x())
                   .arg(miss.where.y())
                   .arg(miss.where.width())
                   .arg(miss.where.height());
    return out.join(QStringLiteral("; "));
}

} // namespace

class ReachTest : public QObject
{
    Q_OBJECT

private slots:
    void everyScreen_data() { addSizes(); }
    void everyScreen()
    {
        QFETCH(QSize, size);
        // All screens of one size run in this one app, so the signed-in user and the lists set by
        // one opener are still there for the next. The order of the table therefore matters.
        UiHarness ui(size);
        prepare(ui);
        QStringList failures;
        for (const Screen &screen : screens()) {
            ui.stack()->popToFirstView();
            ui.render(50);
            screen.open(ui);
            // A QVERIFY that fails inside an opener returns from the opener alone; without this
            // check the loop would go on with the wrong screen.
            if (QTest::currentTestFailed())
                return;
            ui.closeAllPopups();
            // The longer render lets the screen settle before positions are read.
            ui.render(400);
            QCOMPARE(ui.top()->kind(), QLatin1String(screen.name));
            // Taken before the check, so a failing screen has its picture too.
            ui.shot(QStringLiteral("reach"), QLatin1String(screen.picture) + QLatin1Char('-') + sizeName(size));
            const QList<Miss> misses = unreachable(ui.window());
            // Collected and reported after the loop, so one run names the misses of all screens.
            if (!misses.isEmpty())
                failures << QLatin1String(screen.name) + QStringLiteral(": ") + describe(misses);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    // A page cell empties the list and sends no spinner: the "nothing on
    // this page" text waits for the page's answer, and shows after a fault.
    void emptyTextWaitsForThePage_data()
    {
        QTest::addColumn<bool>("fault");
        QTest::newRow("page arrives") << false;
        QTest::newRow("page fails") << true;
    }
    void emptyTextWaitsForThePage()
    {
        QFETCH(bool, fault);
        UiHarness ui(QSize(320, 480));
        prepare(ui);
        ui.push<View>(QStringLiteral("ListOfRecipesView"));
        ui.render();
        if (fault)
            ui.service.always("fetch_recipes?page=2", FakeService::status(500));
        else
            ui.service.replyXml("fetch_recipes?page=2", recipes(4, 7));
        // Holding the answer back freezes the moment between the tap and the reply, which would
        // otherwise pass too fast to look at.
        ui.service.setHolding(true);
        // Cells count from 0, so index 1 is page 2, the page whose reply was set above.
        QQuickItem *cell = ui.itemAt(QStringLiteral("list1"), 1);
        QVERIFY(cell);
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(cell));
        QVERIFY(ui.waitFor([&] { return ui.service.heldCount() == 1; }));
        ui.render();
        // The old rows are gone while the request is still held, so an empty list alone must not
        // bring up the text.
        QCOMPARE(ui.locator()->listOfKuveresArray()->count(), 0);
        QVERIFY(!ui.find(QStringLiteral("emptyText")));
        ui.service.releaseAll();
        if (fault) {
            QVERIFY(ui.waitFor([&] { return ui.find(QStringLiteral("emptyText")) != nullptr; }));
        } else {
            // Four recipes are in the page 2 reply, against six on the first page.
            QVERIFY(ui.waitFor([&] { return ui.locator()->listOfKuveresArray()->count() == 4; }));
            ui.render();
            QVERIFY(!ui.find(QStringLiteral("emptyText")));
        }
    }

    // The walk itself: what it must take as reachable and what not.
    void findsWhatIsOutOfReach()
    {
        UiHarness ui(QSize(320, 480));
        QQmlComponent scene(qmlEngine(ui.window()));
        // Each item to be missed crosses its edge by more than the one pixel of slack: belowWindow
        // ends at 490 of 480, underBar at 410 of 400, pastClip at 140 of 100, and pastContent at
        // 840 of 800. The item scrolledTo ends at 720 of 800.
        scene.setData(R"(
import QtQuick
Item {
    anchors.fill: parent
    z: 100000
    Rectangle { objectName: "onScreen"; x: 10; y: 10; width: 50; height: 20 }
    Rectangle { objectName: "belowWindow"; x: 10; y: 470; width: 50; height: 20 }
    Item {
        objectName: "contentArea"; width: 320; height: 400
        Rectangle { objectName: "underBar"; y: 390; width: 50; height: 20 }
    }
    Item {
        clip: true; y: 40; width: 100; height: 40
        Rectangle { objectName: "pastClip"; x: 90; width: 50; height: 20 }
    }
    Flickable {
        y: 100; width: 320; height: 100; contentHeight: 800; clip: true
        Rectangle { objectName: "scrolledTo"; y: 700; width: 50; height: 20 }
        Rectangle { objectName: "pastContent"; y: 820; width: 50; height: 20 }
    }
}
)", QUrl());
        auto *page = qobject_cast<QQuickItem *>(scene.create());
        QVERIFY2(page, qPrintable(scene.errorString()));
        // Gives the scene a parent to fill. It does not pass ownership, hence the delete at the
        // end.
        page->setParentItem(ui.window()->contentItem());
        ui.render();
        QStringList missed;
        // The walk also covers the app's own screen beneath, so the test asks about names and not
        // about the length of the list.
        for (const Miss &miss : unreachable(ui.window()))
            missed << miss.name;
        for (const char *name : {"belowWindow", "underBar", "pastClip", "pastContent"})
            QVERIFY2(missed.contains(QLatin1String(name)), name);
        for (const char *name : {"onScreen", "scrolledTo"})
            QVERIFY2(!missed.contains(QLatin1String(name)), name);
        delete page;
    }

    // Where the call-out opens for a field (units, window frame): below when
    // it fits, else above, else centred; never past a side of the window.
    void calloutPlacement_data()
    {
        QTest::addColumn<QRectF>("field");
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("side");
        // For a call-out of 220 by 200.
        const int below = int(BirthdayCallout::Side::Below), above = int(BirthdayCallout::Side::Above),
                  centred = int(BirthdayCallout::Side::Centred);
        // The call-out is centred on the field, 160 - 110 = 50, with a gap of 4 under it, 140 + 4
        // = 144. It ends at 344, well within 480.
        QTest::newRow("room below") << QRectF(16, 100, 288, 40) << QSizeF(320, 480) << QPointF(50, 144) << below;
        // Below it would end at 430 + 200 = 630, past 480, so it goes above: 386 - 4 - 200 = 182.
        QTest::newRow("near the bottom: above") << QRectF(16, 386, 288, 40) << QSizeF(320, 480) << QPointF(50, 182)
                                                << above;
        // Below would end at 394 of 320 and above would start at -54, so it takes the middle: (480
        // - 220) / 2 = 130 and (320 - 200) / 2 = 60.
        QTest::newRow("short window: centred") << QRectF(16, 150, 448, 40) << QSizeF(480, 320) << QPointF(130, 60)
                                               << centred;
        // Above would start at 196 but end at 396, past the window's 320, so having room over the
        // field is not enough.
        QTest::newRow("field scrolled out below") << QRectF(16, 400, 448, 40) << QSizeF(480, 320) << QPointF(130, 60)
                                                  << centred;
        // Centred on the field x would be 30 - 110 = -80; it is held at a margin of 4.
        QTest::newRow("field at the left edge") << QRectF(0, 60, 60, 40) << QSizeF(800, 480) << QPointF(4, 104) << below;
        // Held at the right in the same way: 800 - 220 - 4 = 576.
        QTest::newRow("field at the right edge") << QRectF(760, 300, 40, 40) << QSizeF(800, 480) << QPointF(576, 96)
                                                 << above;
        // No x fits 220 into 200, so the overhang is shared evenly: (200 - 220) / 2 = -10.
        QTest::newRow("narrower than the call-out") << QRectF(0, 40, 200, 40) << QSizeF(200, 480) << QPointF(-10, 84)
                                                    << below;
    }
    void calloutPlacement()
    {
        QFETCH(QRectF, field);
        QFETCH(QSizeF, window);
        QFETCH(QPointF, position);
        QFETCH(int, side);
        const auto placed = BirthdayCallout::place(field, QSizeF(220, 200), window);
        QCOMPARE(placed.position, position);
        QCOMPARE(int(placed.side), side);
    }

    // One scale: the density class over 160, less what the device pixel
    // ratio already does.
    void scaleRule_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("160 dpi, no ratio") << 160.0 << 1.0 << 1.0;
        // A measured 326 dpi counts as class 320, and 320 / 160 = 2. The raw value would give an
        // uneven scale.
        QTest::newRow("320 dpi, no ratio") << 326.0 << 1.0 << 2.0;
        QTest::newRow("320 dpi, ratio 2") << 326.0 << 2.0 << 1.0;
        QTest::newRow("480 dpi, ratio 3") << 458.0 << 3.0 << 1.0;
        // Class 480 gives 3, and the ratio already covers 2 of that, which leaves 1.5.
        QTest::newRow("480 dpi, ratio 2") << 470.0 << 2.0 << 1.5;
        QTest::newRow("240 dpi, ratio 1.5") << 240.0 << 1.5 << 1.0;
        // 120 / 160 / 2 would be 0.375; the result does not go below 0.75.
        QTest::newRow("120 dpi, ratio 2: floor") << 120.0 << 2.0 << 0.75;
        // A ratio of 0 counts as 1, so there is no division by zero: 240 / 160 = 1.5.
        QTest::newRow("no ratio reported") << 240.0 << 0.0 << 1.5;
    }
    void scaleRule()
    {
        QFETCH(qreal, dpi);
        QFETCH(qreal, ratio);
        QFETCH(qreal, scale);
        QCOMPARE(Density::scaleFor(dpi, ratio), scale);
    }

    // Cards across a row: one below the breakpoint, two or more from it on.
    void gridColumns_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("phone") << 320.0 << 1;
        // Two cards of 380 would fit into 768, but the width is below the breakpoint of 840, so it
        // stays at one.
        QTest::newRow("portrait tablet") << 768.0 << 1;
        QTest::newRow("at the breakpoint") << 840.0 << 2;
        // From the breakpoint on, the whole cards that fit are counted: 1280 / 380 is 3.4, so
        // three.
        QTest::newRow("landscape tablet") << 1280.0 << 3;
        QTest::newRow("very wide") << 1920.0 << 5;
    }
    void gridColumns()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(Density::columns(width, 380), columns);
    }

    // The date-of-birth call-out, opened from its field wherever the form is
    // scrolled, lies wholly in the window.
    void birthdayCallout_data() { addSizes(); }
    void birthdayCallout()
    {
        QFETCH(QSize, size);
        UiHarness ui(size);
        auto *form = ui.push<RegisterNewUserView>(QStringLiteral("RegisterNewUserView"));
        ui.render();
        for (bool scrolledDown : {false, true}) {
            QQuickItem *scroller = ui.find(QStringLiteral("registerForm"));
            QVERIFY(scroller);
            // The furthest scroll position is the content height less the visible height. It is
            // negative when the form fits the window, which is why it is held at 0 below.
            const qreal bottom = scroller->property("contentHeight").toReal() - scroller->height();
            scroller->setProperty("contentY", scrolledDown ? qMax<qreal>(0, bottom) : 0.0);
            ui.render();
            form->calloutTI_focusInHandler();
            ui.render(400);
            ui.shot(QStringLiteral("reach"),
                    QStringLiteral("register-date-of-birth%1-%2").arg(scrolledDown ? "-scrolled" : "", sizeName(size)));
            // The call-out and each of its day, month and year parts are checked by name, so a
            // failure tells which one is cut off.
            for (const char *name : {"ds", "dsDay", "dsMonth", "dsYear"})
                QVERIFY2(inView(ui, QLatin1String(name)), name);
            // Closed so that the second pass opens it afresh from the scrolled field.
            form->callout()->closeCallout();
            ui.render();
        }
        QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
    }

    // The message pop-up, with the longest message, and the delete
    // confirmation: their buttons lie wholly in the window and inside their
    // box.
    void popUps_data() { addSizes(); }
    void popUps()
    {
        QFETCH(QSize, size);
        UiHarness ui(size);
        (new AlertPopUp)->show(QStringLiteral("Kuvero yang telah berjaya dicipta, tekan OK untuk menambah bahan dan arahan"));
        ui.render();
        QVERIFY(inView(ui, QStringLiteral("button1")));
        ui.shot(QStringLiteral("reach"), QStringLiteral("popup-") + sizeName(size));
        // The message has to go before the delete confirmation opens, or both would be on screen
        // in the second picture.
        ui.closeAllPopups();
        ui.render();
        (new AlertWithButton)->show();
        ui.render();
        for (const char *name : {"btYes", "btNo"})
            QVERIFY2(inView(ui, QLatin1String(name)), name);
        ui.shot(QStringLiteral("reach"), QStringLiteral("delete-confirmation-") + sizeName(size));
    }

    // While a photo uploads, its bar, its status and the create button are in
    // view without a scroll.
    void uploadInView_data() { addSizes(); }
    void uploadInView()
    {
        QFETCH(QSize, size);
        UiHarness ui(size);
        signIn(ui);
        // The directory and the photo in it are removed when this goes out of scope, so it has to
        // outlive the upload.
        QTemporaryDir dir;
        const QString path = Authoring::writePicture(dir, QStringLiteral("photo.png"), QSize(64, 48));
        auto *view = ui.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        view->attachImageButton_clickHandler();
        // Answers the picker that the attach handler has just opened, so the order of the two
        // calls matters.
        ui.picker.choose(QUrl::fromLocalFile(path));
        // Set before the upload starts, so that the request stays open and the progress bar can be
        // measured.
        ui.service.setHolding(true);
        view->uploadImageButton_clickHandler();
        QVERIFY(ui.waitFor([&] { return view->uploading(); }));
        ui.render(300);
        for (const char *name : {"uploadProgressBar", "statusText", "createRecipeButton"})
            QVERIFY2(inView(ui, QLatin1String(name)), name);
        ui.shot(QStringLiteral("reach"), QStringLiteral("create-recipe-uploading-") + sizeName(size));
        ui.service.releaseAll();
    }

    // The social sign-in web view starts below the screen's heading and ends
    // at the window's bottom edge, so its own buttons can be reached. (No
    // window: a test never loads the web engine.)
    void signInWebView_data() { addSizes(); }
    void signInWebView()
    {
        QFETCH(QSize, size);
        AppHarness app;
        // The stack takes its size in scaled units while the viewport is compared in pixels, hence
        // the division. At a scale of 2, 320 pixels are 160 units.
        app.stack()->setScreenWidth(size.width() / Density::instance()->scale());
        app.stack()->setScreenHeight(size.height() / Density::instance()->scale());
        // Keeps the sign-in pending, so the web view stays up long enough to be measured.
        app.social.holdLogin = true;
        const QRect window(0, 0, size.width(), size.height());

        auto *login = app.push<LoginPageView>(QStringLiteral("LoginPageView"));
        login->facebookLoginButton_clickHandler();
        QVERIFY(app.waitFor([&] { return login->facebookWebView() != nullptr; }));
        QRect viewport = login->facebookWebView()->viewport();
        // QRect::bottom() is top plus height minus 1, so 479 for a 480 high window. Both sides use
        // it, and the comparison is exact.
        QVERIFY2(window.contains(viewport) && viewport.top() > 0 && viewport.bottom() == window.bottom(),
                 qPrintable(QStringLiteral("login page: %1,%2 %3x%4").arg(viewport.x()).arg(viewport.y())
                                .arg(viewport.width()).arg(viewport.height())));

        app.stack()->popToFirstView();
        app.locator()->setLatestKuvereArrayIndex(0);
        auto *list = new ObservableList;
        RecordMapping::appendRecipes(Reply::decode(recipes(2, 1)), list);
        app.locator()->setLatestKuveresArray(list);
        // The recipe screen reaches its web view by the share button and has a heading of its own,
        // so the same rule is checked there again.
        auto *recipe = app.push<RecipeDetailView>(QStringLiteral("LatestRecipeDetailView"));
        recipe->fShare_clickHandler();
        QVERIFY(app.waitFor([&] { return recipe->facebookWebView() != nullptr; }));
        viewport = recipe->facebookWebView()->viewport();
        QVERIFY2(window.contains(viewport) && viewport.top() > 0 && viewport.bottom() == window.bottom(),
                 qPrintable(QStringLiteral("recipe screen: %1,%2 %3x%4").arg(viewport.x()).arg(viewport.y())
                                .arg(viewport.width()).arg(viewport.height())));
    }
};

QTEST_MAIN(ReachTest)
#include "tst_reach.moc"
