/*
 * Drives the recipe screens through their real QML layout, finding items by object name, and
 * compares what they show with the models and the requests sent. Some steps are clicks and keys in
 * the window, others call the view's handlers directly. shoot() and shots() take pictures along
 * the way at several window sizes; they check nothing themselves and leave the window at 360 by
 * 640. Each test on a UiHarness ends by requiring that QML gave no warnings, which covers those
 * sizes too. The desktop picker test builds a QML engine and window of its own.
 */
#include <QtTest>

#include "AuthoringFixture.h"
#include "UiHarness.h"
#include "views/authoring/CreateRecipePage2.h"
#include "views/authoring/CreateRecipeView.h"
#include "views/authoring/EditRecipe1.h"
#include "views/authoring/EditRecipe2.h"
#include "shell/Density.h"
#include "platform/PicturePicker.h"
#include "vo/LineVO.h"
#include <QQmlComponent>
#include <QQmlEngine>

using namespace Authoring;

namespace {
// The phone picture is taken at whatever size the window has on entry, so call this at 360 by 640.
// The same size is restored at the end for the clicks that follow.
void shoot(UiHarness &ui, const QString &name)
{
    ui.render(300);
    ui.shot(QStringLiteral("authoring"), name + QStringLiteral("-phone"));
    ui.resize(QSize(800, 1280));
    ui.render(300);
    ui.shot(QStringLiteral("authoring"), name + QStringLiteral("-tablet"));
    ui.resize(QSize(360, 640));
}
// The smallest phone and a wide screen, scrolled to `showing` when given.
void shots(UiHarness &ui, const QString &name, const QString &showing = QString())
{
    // A test that opened its window at 320 by 480 goes on at 360 by 640 after this, so item
    // positions must be looked up again.
    for (const QSize size : {QSize(320, 480), QSize(1280, 800)}) {
        ui.resize(size);
        ui.render(300);
        QQuickItem *item = showing.isEmpty() ? nullptr : ui.find(showing);
        // Climbs from the item to the nearest Flickable around it; inherits() accepts subclasses
        // such as ListView as well. With no name given, or no such item, the loop does not run and
        // the picture is taken unscrolled.
        for (QQuickItem *up = item; up; up = up->parentItem()) {
            if (up->inherits("QQuickFlickable")) {
                // Measured in the content item, so the present scroll position does not count. The
                // item's lower edge ends up 8 above the lower edge of the view: a bottom at 700 in
                // a view 480 high gives contentY 228, and a bottom at 300 would give -172, which
                // is raised to 0.
                const qreal bottom = item->mapToItem(up->property("contentItem").value<QQuickItem *>(),
                                                     QPointF(0, item->height())).y();
                up->setProperty("contentY", qMax(0.0, bottom - up->height() + 8));
                ui.render(100);
                break;
            }
        }
        ui.shot(QStringLiteral("authoring"), name + QStringLiteral("-%1x%2").arg(size.width()).arg(size.height()));
    }
    ui.resize(QSize(360, 640));
    ui.render(100);
}
} // namespace

class AuthoringScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearRowFlags(); }

    void createPageWithAPhoto()
    {
        UiHarness ui;
        signIn(ui);
        // Removes its files when it goes out of scope, so it has to outlive both uploads of the
        // picture and the preview.
        QTemporaryDir dir;
        const QString path = writePicture(dir);
        // A photo takes two answers: one to the upload itself, then one with the picture id. The
        // 555 from the second is what uploadedPictureId() must show.
        ui.service.replyXml("xml/attachment/", "<ok/>");
        ui.service.replyXml("picture_id", "<picture><picture_id>555</picture_id></picture>");
        auto *view = ui.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        ui.render();
        view->recipeNameTI()->setText(QStringLiteral("Nasi Lemak Istimewa"));
        view->servingTI()->setText(QStringLiteral("4 orang"));
        view->setDescriptionTA(QStringLiteral("Nasi lemak dengan sambal bilis, telur rebus dan kacang goreng."));
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(ui.find(QStringLiteral("attachImageButton"))));
        // The button does no more than open the picker, which here is a fake that counts the
        // calls. choose() then plays the part of the user.
        QCOMPARE(ui.picker.pickCount, 1);
        ui.picker.choose(QUrl::fromLocalFile(path));
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(ui.find(QStringLiteral("uploadImageButton"))));
        QVERIFY(ui.waitFor([&] { return view->uploadedPictureId() == QStringLiteral("555"); }));
        ui.render();
        QCOMPARE(ui.textOf(QStringLiteral("statusText")), QStringLiteral("Photo Uploaded"));
        QCOMPARE(ui.find(QStringLiteral("imgPhoto"))->property("status").toInt(), 1); // Image.Ready
        QVERIFY(ui.find(QStringLiteral("uploadImageButton"))->isEnabled());
        shoot(ui, QStringLiteral("CreateRecipeView"));

        // While the upload runs: the buttons are off and the bar follows it.
        ui.service.setHolding(true);
        view->uploadImageButton_clickHandler();
        QVERIFY(ui.waitFor([&] { return view->uploadProgress() == CreateRecipeView::kWrittenShare; }));
        ui.render();
        QVERIFY(!ui.find(QStringLiteral("attachImageButton"))->isEnabled());
        QVERIFY(!ui.find(QStringLiteral("uploadImageButton"))->isEnabled());
        QCOMPARE(ui.find(QStringLiteral("uploadProgressBar"))->property("value").toReal(), CreateRecipeView::kWrittenShare);
        QCOMPARE(ui.textOf(QStringLiteral("statusText")), QStringLiteral("Uploading..."));
        shots(ui, QStringLiteral("CreateRecipeView-uploading"), QStringLiteral("statusText"));
        // Holding ends before the release, because the request for the picture id follows the
        // upload and would otherwise be held in its turn, leaving the buttons off.
        ui.service.setHolding(false);
        ui.service.releaseAll();
        QVERIFY(ui.waitFor([&] { return view->photoButtonsEnabled(); }));

        // A file that is not a picture: said under the form, no preview left.
        QFile notes(dir.filePath(QStringLiteral("resipi.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("2 cawan beras\n");
        // Closing writes the buffered text to disk. The page has to find the real content when the
        // file is chosen, not an empty file.
        notes.close();
        // The picker has to be opened again before choose() can hand it a file.
        view->attachImageButton_clickHandler();
        ui.picker.choose(QUrl::fromLocalFile(notes.fileName()));
        ui.render();
        QCOMPARE(ui.textOf(QStringLiteral("statusText")),
                 QStringLiteral("This file cannot be uploaded: please choose a JPEG, PNG, GIF or WebP photo."));
        QVERIFY(!view->uploading()); // no bar for a pick that cannot go
        shots(ui, QStringLiteral("CreateRecipeView-not-a-picture"), QStringLiteral("statusText"));
        QVERIFY(ui.qmlWarnings().isEmpty());
    }

    // Enter in the field and a tap on a row's cross, through the real layout.
    void page2LinesThroughTheLayout()
    {
        UiHarness ui;
        ownRecipes(ui, 1);
        ui.locator()->setNewlyGeneratedRecipeId(12);
        ui.service.replyXml("add_ingredient",
                            "<ingredient><name>3 helai daun pandan</name><ingredient_id>104</ingredient_id></ingredient>");
        ui.service.always("delete_instruction", FakeService::empty());
        auto *view = ui.push<CreateRecipePage2>(QStringLiteral("CreateRecipePage2"));
        ui.render();
        QCOMPARE(ui.textOf(QStringLiteral("recipeNameLabel")), QStringLiteral("Recipe 12"));

        QQuickItem *field = ui.find(QStringLiteral("ingredientsListTextInput"));
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(field));
        // Going through a QByteArray leaves out the closing zero byte, which a loop over the
        // string literal itself would send as one more key.
        for (const char c : QByteArray("3 helai daun pandan"))
            QTest::keyClick(ui.window(), c);
        QTest::keyClick(ui.window(), Qt::Key_Return);
        QVERIFY(ui.service.waitForRequests(1));
        QCOMPARE(ui.service.targets().value(0),
                 QByteArray("add_ingredient?recipe_id=12&ingredient=3%20helai%20daun%20pandan"));
        QVERIFY(ui.waitFor([&] { return view->localIngredientsList()->count() == 4; }));
        ui.render();
        QCOMPARE(field->property("text").toString(), QString());

        // A tap on the row's text only marks it; its cross deletes it.
        QQuickItem *second = ui.itemAt(QStringLiteral("localInstructionsList"), 1);
        QVERIFY(second);
        QTest::mouseClick(ui.window(), Qt::LeftButton, {},
                          second->mapToScene(QPointF(Density::instance()->scale() * 20, second->height() / 2)).toPoint());
        ui.render();
        QCOMPARE(view->localInstructionsList()->count(), 2);
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(second->findChild<QQuickItem *>(QStringLiteral("crossImage"))));
        QVERIFY(ui.service.waitForRequests(2));
        QCOMPARE(ui.service.targets().value(1), QByteArray("delete_instruction?id=202"));
        QCOMPARE(names(view->localInstructionsList()), QStringList{"Basuh beras"});
        shoot(ui, QStringLiteral("CreateRecipePage2"));
        QVERIFY(ui.qmlWarnings().isEmpty());
    }

    // A line on its way, one that did not arrive and one refused, as the
    // rows show them; a tap on the failed one sends it again.
    void lineStatesThroughTheLayout()
    {
        UiHarness ui(QSize(320, 480));
        ownRecipes(ui, 1);
        // The answers are used up in this order, one for each line typed: row 3 gets none and
        // stays "sending", row 4 gets 503 and fails, row 5 is refused. What is left for the tap on
        // row 4 is the good answer with id 105.
        ui.service.once("add_ingredient", FakeService::noAnswer());
        ui.service.once("add_ingredient", FakeService::status(503));
        ui.service.once("add_ingredient", FakeService::refusal(400, "A line may have up to 500 characters"));
        ui.service.replyXml("add_ingredient",
                          "<ingredient><name>santan pekat</name><ingredient_id>105</ingredient_id></ingredient>");
        // A recipe without lines: the check before sending again does not find "santan pekat", so
        // the tap really leads to a new add.
        ui.service.replyXml("fetch_details", "<recipe><recipe_id>12</recipe_id></recipe>");
        auto *view = ui.push<EditRecipe2>(QStringLiteral("EditRecipe2"));
        ui.render();
        TextInputHint *field = view->ingredientsListTextInput();
        for (const QString &line : {QStringLiteral("serai dititik"), QStringLiteral("santan pekat")}) {
            field->setText(line);
            field->keyPressed(13);
            // The next line is typed after this request has come in, so the once() answers fall to
            // the lines in the order they were typed.
            QVERIFY(ui.service.waitForRequests(ui.service.requestCount() + 1));
        }
        field->setText(QStringLiteral("cili kering yang telah direndam dan dikisar halus bersama bawang"));
        field->keyPressed(13);
        field->setText(QStringLiteral("gula")); // typing the next line before the refusal comes
        ObservableList *lines = view->localIngredientsList();
        QVERIFY(ui.waitFor([&] { return stateOf(lines, 4) == "failed" && stateOf(lines, 5) == "refused"; }));
        QCOMPARE(stateOf(lines, 3), QByteArray("sending"));
        ui.render();
        // What the user sees of a row's state. A hidden label counts as no text, and so does a row
        // that has no item at the moment.
        auto status = [&](int i) {
            QQuickItem *item = ui.itemAt(QStringLiteral("localIngredientsList"), i);
            QQuickItem *label = item ? item->findChild<QQuickItem *>(QStringLiteral("sendStatusLabel")) : nullptr;
            return label && label->isVisible() ? label->property("text").toString() : QString();
        };
        QCOMPARE(status(2), QString());
        QCOMPARE(status(3), QStringLiteral("Menghantar..."));
        QCOMPARE(status(4), QStringLiteral("Tidak terhantar. Ketik untuk hantar semula."));
        // The row puts a full stop and the hint to tap after the service's reason, while the label
        // on the page shows the reason alone.
        QCOMPARE(status(5), QStringLiteral("A line may have up to 500 characters. Ketik untuk mengubahnya."));
        QCOMPARE(ui.textOf(QStringLiteral("faultLabel")), QStringLiteral("A line may have up to 500 characters"));
        shots(ui, QStringLiteral("EditRecipe2-line-states"));

        QQuickItem *failed = ui.itemAt(QStringLiteral("localIngredientsList"), 4);
        // Clicks the text of the row and not its cross, so it counts as a plain tap, which on a
        // failed row means sending again.
        QTest::mouseClick(ui.window(), Qt::LeftButton, {},
                          failed->mapToScene(QPointF(Density::instance()->scale() * 20, failed->height() / 2)).toPoint());
        QVERIFY(ui.waitFor([&] { return stateOf(lines, 4).isEmpty(); }));
        ui.render();
        QCOMPARE(status(4), QString());
        QCOMPARE(lines->objectAt<IngredientVO>(4)->ingredientId(), 105);
        QVERIFY(ui.qmlWarnings().isEmpty());
    }

    void editPages()
    {
        UiHarness ui;
        KuveroesVO *record = ownRecipes(ui, 1);
        // The texts are changed before the page is pushed, so it opens with them. The description
        // is long enough to wrap on the phone width.
        record->setKuveroName(QStringLiteral("Rendang Tok"));
        record->setKuveroDescription(QStringLiteral("Rendang daging yang dimasak perlahan-lahan dengan kerisik "
                                                    "sehingga kering dan berminyak."));
        ui.push<EditRecipe1>(QStringLiteral("EditRecipe1"));
        ui.render();
        QCOMPARE(ui.textOf(QStringLiteral("recipeNameTI")), QStringLiteral("Rendang Tok"));
        shoot(ui, QStringLiteral("EditRecipe1"));

        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, UiHarness::centreOf(ui.find(QStringLiteral("editdetailsButton"))));
        ui.render();
        QCOMPARE(ui.kinds().last(), QStringLiteral("EditRecipe2"));
        // An item for the third ingredient shows that the list has really built its rows before
        // the picture is taken.
        QVERIFY(ui.itemAt(QStringLiteral("localIngredientsList"), 2));
        shoot(ui, QStringLiteral("EditRecipe2"));
        QVERIFY(ui.qmlWarnings().isEmpty());
    }

    // The desktop picker: pick() opens a file dialog for the picture types the
    // service takes; whatever file is chosen is handed on (the screen judges it).
    void desktopPickerDialog()
    {
        AppHarness h;
        // Declared before the engine and the window, so it is destroyed after them and the dialog
        // never outlives the picker it serves.
        DialogPicturePicker picker;
        Platform::setPicturePicker(&picker);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // setData() takes the component from this text; the URL gives it a base and a name for
        // error messages, and no file has to exist there. The Window is there for the dialog to
        // open in.
        component.setData("import QtQuick\nimport QtQuick.Window\nimport MyKuvero\n"
                          "Window { width: 360; height: 640; PicturePickerDialog {} }",
                          QUrl(QStringLiteral("qrc:/qt/qml/MyKuvero/tests/PickerHost.qml")));
        std::unique_ptr<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        QObject *dialog = window->findChild<QObject *>(QStringLiteral("picturePickerDialog"));
        QVERIFY(dialog);
        const QString filter = dialog->property("nameFilters").toStringList().value(0);
        for (const char *type : {"*.jpg", "*.jpeg", "*.png", "*.gif", "*.webp"})
            QVERIFY2(filter.contains(QLatin1String(type)), qPrintable(filter));
        QVERIFY2(!filter.contains(QLatin1String("*.bmp")), qPrintable(filter)); // refused by the service

        QSignalSpy picked(&picker, &PicturePicker::picked);
        QSignalSpy cancelled(&picker, &PicturePicker::cancelled);
        picker.pick();
        QVERIFY(dialog->property("visible").toBool());

        QTemporaryDir dir;
        const QUrl picture = QUrl::fromLocalFile(writePicture(dir));
        // Closes the dialog as its cancel button would. The picker must report the cancel and
        // count as closed, or the next pick() could not be told from this one.
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_COMPARE(cancelled.size(), 1);
        QVERIFY(!picker.isOpen());

        picker.pick();
        // The file is set first because the handler of accepted() reads it. Invoking the signal by
        // name stands in for a choice in a native dialog, which a test cannot click.
        dialog->setProperty("selectedFile", picture);
        QMetaObject::invokeMethod(dialog, "accepted");
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toUrl(), picture);

        // Plain text under a .png name. It must be passed on all the same, since the picker does
        // not look inside files; picked rises to 2 and cancelled stays at 1.
        QFile text(dir.filePath(QStringLiteral("notes.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture at all\n");
        text.close();
        picker.pick();
        picker.accept(QUrl::fromLocalFile(text.fileName()));
        QCOMPARE(picked.size(), 2);
        QCOMPARE(cancelled.size(), 1);
        // Platform was given a pointer to a local object, which is destroyed before h. Putting the
        // harness's own picker back keeps that pointer valid while h is taken down.
        Platform::setPicturePicker(&h.picker);
    }

    // The service's reason for refusing the form shows on it, above the button.
    void createRefusedInWords()
    {
        UiHarness ui(QSize(320, 480));
        signIn(ui);
        ui.service.always("create_recipe", FakeService::refusal(400, "name is longer than 200 characters"));
        auto *view = ui.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        ui.render();
        // 206 characters are over the limit of 200 named in the refusal. The form sends them
        // anyway and leaves the decision to the service, whose words must appear unchanged.
        view->recipeNameTI()->setText(QString(206, QLatin1Char('N')));
        view->createRecipeButton_clickHandler();
        QVERIFY(ui.waitFor([&] { return !view->faultLabel().isEmpty(); }));
        ui.render();
        QCOMPARE(ui.textOf(QStringLiteral("faultLabel")), QStringLiteral("name is longer than 200 characters"));
        shots(ui, QStringLiteral("CreateRecipeView-refused"), QStringLiteral("createRecipeButton"));
        QVERIFY(ui.qmlWarnings().isEmpty());
    }

    void refusalShowsOnTheEditPage()
    {
        UiHarness ui;
        signIn(ui);
        fillKuveres(ui, recipesBy(3, 51, QStringLiteral("other"), 8));
        // The index picks one of the recipes by "other", while someone else is signed in. The page
        // still opens and gives its refusal in noticeLabel; the test asks for some text there, not
        // for a particular wording.
        ui.locator()->setUserRecipesArrayIndex(1);
        ui.push<EditRecipe1>(QStringLiteral("EditRecipe1"));
        ui.render();
        QVERIFY(!ui.textOf(QStringLiteral("noticeLabel")).isEmpty());
        ui.shot(QStringLiteral("authoring"), QStringLiteral("EditRecipe1-refused-phone"));
        QVERIFY(ui.qmlWarnings().isEmpty());
    }
};

QTEST_MAIN(AuthoringScreensTest)
#include "tst_screens.moc"
