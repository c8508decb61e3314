/*
 * Drives the recipe creation form against a scripted service and a fake picture picker, checking
 * the requests that leave and the state that the replies leave behind. A test builds an
 * AppHarness, scripts answers by endpoint, pushes CreateRecipeView and calls its click handlers
 * directly, then waits, since replies come back through the event loop. Results are read from the
 * locator, the view and the pop-ups. The photo tests take a longer path: pick, upload, ask for
 * picture_id, then create with that id. Answers must be scripted, and holding switched on, before
 * the press that sends the request.
 */
#include <QtTest>

#include "AuthoringFixture.h"
#include "views/authoring/CreateRecipePage2.h"
#include "views/authoring/CreateRecipeView.h"

using namespace Authoring;

namespace {
// Id 91 lies outside the fixture's 11..13, so finding it in the list proves that the record came
// from this reply. The escaped ampersand must come out plain once decoded.
const QByteArray kCreated = "<?xml version=\"1.0\"?><recipe><recipe_id>91</recipe_id><name>Nasi Lemak</name>"
                            "<description>Sedap &amp; wangi</description><serving>4 orang</serving>"
                            "<user_id>7</user_id></recipe>";

// Uses the values that kCreated holds, so that form, request and stored record can be compared.
// Sent raw, the ampersand would cut the description short in the query.
void fill(CreateRecipeView *view)
{
    view->recipeNameTI()->setText(QStringLiteral("Nasi Lemak"));
    view->servingTI()->setText(QStringLiteral("4 orang"));
    view->setDescriptionTA(QStringLiteral("Sedap & wangi"));
}
} // namespace

// Qt Test calls the private slots by itself: init() before each test function and data row, and a
// slot ending in _data to fill the table that its namesake fetches from.
class CreateRecipeTest : public QObject
{
    Q_OBJECT

private slots:
    // The delete flags are static in the row renderers, so without this reset a value set by one
    // test would carry over into the next.
    void init() { clearRowFlags(); }

    // The list starts with three records and index 0, so a correct append shows up as count 4 and
    // index 3.
    void createWithoutPhotoSendsNullAndAppendsTheRecordLast()
    {
        AppHarness h;
        ownRecipes(h, 0);
        h.service.replyXml("create_recipe", kCreated);
        auto *view = h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        fill(view);
        view->createRecipeButton_clickHandler();
        // The pop-up is the sign that the reply has been handled; the list and locator checks
        // below rely on the record being stored by then.
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty(); }));

        // Without an upload, picture_id carries the word null. The user id comes from signIn(),
        // and the text is percent-encoded: a space becomes %20, an ampersand %26.
        QCOMPARE(h.service.targets(),
                 QList<QByteArray>{"create_recipe?name=Nasi%20Lemak&serving=4%20orang&description=Sedap%20%26%20wangi"
                                   "&picture_id=null&user_id=7"});
        QCOMPARE(h.locator()->kuveresArray()->count(), 4);
        QCOMPARE(h.locator()->userRecipesArrayIndex(), 3);
        QCOMPARE(h.locator()->newlyGeneratedRecipeId(), 91);
        KuveroesVO *created = recordAt(h, 3);
        QCOMPARE(created->kuveroId(), 91);
        QCOMPARE(created->kuveroName(), QStringLiteral("Nasi Lemak"));
        QCOMPARE(created->kuveroDescription(), QStringLiteral("Sedap & wangi"));
        QCOMPARE(created->kuveroServing(), QStringLiteral("4 orang"));
        QCOMPARE(created->userId(), 7);
        QCOMPARE(h.popupMessages(),
                 QStringList{"Kuvero yang telah berjaya dicipta, tekan OK untuk menambah bahan dan arahan"});

        h.pressOk();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "CreateRecipeView", "CreateRecipePage2"}));
        auto *page2 = h.top<CreateRecipePage2>();
        // Pointers are compared here: page 2 must work on the record's own list, as lines added to
        // a copy would not reach kuveresArray.
        QCOMPARE(page2->localIngredientsList(), created->recepiIngredientsArray());
        QVERIFY(page2->notice().isEmpty());
    }

    void emptyFieldsAreSentAsEmptyValues()
    {
        AppHarness h;
        // User 42 instead of the usual 7 shows that user_id follows the signed-in user. Blank
        // fields are not dropped from the query; they go out with nothing after the equals sign.
        signIn(h, 42);
        h.service.replyXml("create_recipe", kCreated);
        h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"))->createRecipeButton_clickHandler();
        QVERIFY(h.service.waitForRequests(1));
        QCOMPARE(h.service.targets().value(0),
                 QByteArray("create_recipe?name=&serving=&description=&picture_id=null&user_id=42"));
    }

    void replyWithoutRecipe_data()
    {
        // `text` picks the kind of reply for a non-empty body, and `popup` says whether a message
        // is expected. The empty body takes its own branch, so its `text` value has no effect.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("popup");
        QTest::newRow("bare text") << QByteArray("Recipe not saved") << true << true;
        QTest::newRow("other document") << QByteArray("<recipes></recipes>") << false << true;
        QTest::newRow("empty body") << QByteArray() << false << false;
    }

    // Only a `recipe` element changes the state; every non-empty reply shows the pop-up.
    void replyWithoutRecipe()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, text);
        QFETCH(bool, popup);
        AppHarness h;
        ownRecipes(h, 1);
        // A marker value: 5 must survive, because a reply without a recipe may not overwrite the
        // last new id. Index 1 from ownRecipes() serves the same purpose.
        h.locator()->setNewlyGeneratedRecipeId(5);
        h.service.always("create_recipe", body.isEmpty() ? FakeService::empty()
                                                         : text ? FakeService::text(body) : FakeService::xml(body));
        auto *view = h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        fill(view);
        view->createRecipeButton_clickHandler();
        QVERIFY(h.service.waitForRequests(1));
        // The empty reply gives nothing to wait for, so a fixed pause leaves time for a wrong
        // pop-up or list change to appear.
        QTest::qWait(100);
        h.settle();
        QCOMPARE(h.popupMessages().size(), popup ? 1 : 0);
        QCOMPARE(h.locator()->newlyGeneratedRecipeId(), 5);
        QCOMPARE(h.locator()->kuveresArray()->count(), 3);
        QCOMPARE(h.locator()->userRecipesArrayIndex(), 1);
        if (!popup)
            return;

        // Page 2 has no new recipe to work on: it says so and sends nothing.
        h.pressOk();
        auto *page2 = h.top<CreateRecipePage2>();
        QVERIFY(page2);
        QVERIFY(!page2->notice().isEmpty());
        QVERIFY(!page2->localIngredientsList());
        page2->ingredientsListTextInput()->setText(QStringLiteral("garam"));
        // The line is submitted with no recipe behind it. Text that stays in the field shows that
        // it was not taken, and the one request counted below is the earlier create_recipe.
        page2->ingredientsListTextInput()->keyPressed(13);
        h.settle();
        QCOMPARE(page2->ingredientsListTextInput()->text(), QStringLiteral("garam"));
        QCOMPARE(h.service.requestCount(), 1);
    }

    void createFaultKeepsTheForm_data()
    {
        // The two rows with status 400 differ in their body: plain text goes to faultLabel, HTML
        // to the general pop-up. The status code alone therefore does not decide where a fault
        // shows.
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::addColumn<QStringList>("popups");
        QTest::addColumn<QString>("faultLabel");
        QTest::newRow("no answer") << FakeService::status(500)
                                   << QStringList{"Ralat menghantar permintaan, sila semak sambungan internet anda!"}
                                   << QString();
        QTest::newRow("description too long")
            << FakeService::refusal(400, "description is longer than 4000 characters") << QStringList{}
            << "description is longer than 4000 characters";
        // Only plain words are shown: an error page is a fault like any other.
        QTest::newRow("html error page")
            << FakeService::Answer{FakeService::Answer::Body, 400, "<html><b>Bad</b></html>", "text/html", {}}
            << QStringList{"Ralat menghantar permintaan, sila semak sambungan internet anda!"} << QString();
    }
    void createFaultKeepsTheForm()
    {
        QFETCH(FakeService::Answer, answer);
        QFETCH(QStringList, popups);
        QFETCH(QString, faultLabel);
        AppHarness h;
        ownRecipes(h, 0);
        h.service.always("create_recipe", answer);
        auto *view = h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        fill(view);
        view->createRecipeButton_clickHandler();
        // Either sign ends the wait, because the rows differ in where the fault appears. Both are
        // then compared, so a message in the wrong place, or in both, fails.
        QVERIFY(h.waitFor([&] { return !h.popupMessages().isEmpty() || !view->faultLabel().isEmpty(); }));
        h.settle();
        QCOMPARE(h.popupMessages(), popups);
        QCOMPARE(view->faultLabel(), faultLabel);
        QCOMPARE(view->recipeNameTI()->text(), QStringLiteral("Nasi Lemak"));
        QCOMPARE(view->descriptionTA(), QStringLiteral("Sedap & wangi"));
        QCOMPARE(h.locator()->kuveresArray()->count(), 3);
        // Dismissing a fault message must not lead on to page 2, as OK on the success message
        // does.
        h.closeAllPopups();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "CreateRecipeView"}));
    }

    void uploadBeforePickingSendsNothing()
    {
        AppHarness h;
        auto *view = h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        view->uploadImageButton_clickHandler();
        QCOMPARE(view->statusText(), QStringLiteral("ERROR: zero-byte file"));
        QVERIFY(view->photoButtonsEnabled());
        QVERIFY(!view->uploading());
        // A request would arrive through the event loop, so the count is read after a short wait
        // and not at once.
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);
    }

    void zeroByteFileIsNotUploaded()
    {
        AppHarness h;
        QTemporaryDir dir;
        QFile empty(dir.filePath(QStringLiteral("empty.png")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        auto *view = h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        view->attachImageButton_clickHandler();
        h.picker.choose(QUrl::fromLocalFile(empty.fileName()));
        // The pick alone already sets this message, as the next test shows. What the press adds is
        // the proof that the buttons stay free and that no request leaves.
        view->uploadImageButton_clickHandler();
        QCOMPARE(view->statusText(), QStringLiteral("ERROR: zero-byte file"));
        QVERIFY(view->photoButtonsEnabled());
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);
    }

    // A pick that cannot be used says so at once and replaces the earlier
    // photo, which is not uploaded in its place; a good pick after it clears
    // the message.
    void unusablePickSaysSoAndReplacesTheEarlierPhoto_data()
    {
        // The rows cover no bytes, bytes that are no picture, and a real picture of a refused
        // type. The BMP row shows that being an image is not enough.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty file") << QByteArray() << "kosong.jpg" << "ERROR: zero-byte file";
        QTest::newRow("not a picture") << QByteArray("%PDF-1.4\n") << "resipi.pdf"
                                       << "This file cannot be uploaded: please choose a JPEG, PNG, GIF or WebP photo.";
        QImage bmp(16, 16, QImage::Format_RGB32);
        bmp.fill(Qt::red);
        QTest::newRow("a type the service refuses") << FakeService::encode(bmp, "BMP") << "lama.bmp"
                                                    << "This file cannot be uploaded: please choose a JPEG, PNG, GIF or WebP photo.";
    }
    void unusablePickSaysSoAndReplacesTheEarlierPhoto()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, message);
        AppHarness h;
        QTemporaryDir dir;
        const QUrl good = QUrl::fromLocalFile(writePicture(dir));
        QFile bad(dir.filePath(name));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(content);
        bad.close();
        auto *view = h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        view->attachImageButton_clickHandler();
        // The good photo goes in first so that the refused pick has something to replace;
        // otherwise the empty preview checked below would prove nothing.
        h.picker.choose(good);
        QCOMPARE(view->imgPhoto(), good);

        view->attachImageButton_clickHandler();
        h.picker.choose(QUrl::fromLocalFile(bad.fileName()));
        QCOMPARE(view->statusText(), message);
        QVERIFY(view->imgPhoto().isEmpty());
        // The refused file is not held, so the upload finds nothing to send, and even the rows
        // that showed the type message now change to the zero-byte one. Had the earlier photo been
        // kept, a request would arrive here.
        view->uploadImageButton_clickHandler();
        QCOMPARE(view->statusText(), QStringLiteral("ERROR: zero-byte file"));
        QVERIFY(view->photoButtonsEnabled());
        QTest::qWait(50);
        QCOMPARE(h.service.requestCount(), 0);

        view->attachImageButton_clickHandler();
        h.picker.choose(good);
        QCOMPARE(view->statusText(), QString()); // no stale message under the new preview
        QCOMPARE(view->imgPhoto(), good);
    }

    void noPickerOnTheDevice()
    {
        AppHarness h;
        // The handler has to cope with a null picker and answer in the status line.
        Platform::setPicturePicker(nullptr);
        auto *view = h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        view->attachImageButton_clickHandler();
        QCOMPARE(view->statusText(), QStringLiteral("Camera roll not supported on this device."));
    }

    // Pick, preview, upload with progress, picture id, and the id in create_recipe.
    void uploadedPhotoTravelsWithTheRecipe()
    {
        AppHarness h;
        signIn(h);
        QTemporaryDir dir;
        const QString path = writePicture(dir, QStringLiteral("nasi lemak.png"), QSize(600, 400));
        h.service.replyXml("xml/attachment/", "<ok/>");
        h.service.replyXml("picture_id", "<picture><picture_id>555</picture_id></picture>");
        h.service.replyXml("create_recipe", kCreated);

        auto *view = h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        view->attachImageButton_clickHandler();
        QCOMPARE(h.picker.pickCount, 1);
        h.picker.choose(QUrl::fromLocalFile(path));
        QCOMPARE(view->imgPhoto(), QUrl::fromLocalFile(path));
        QCOMPARE(view->file(), QUrl::fromLocalFile(path));

        // Values are recorded while an upload runs, so the sorted check below covers the bar's way
        // up and not a reset outside it. Equal neighbours pass, a step back does not.
        QList<qreal> progress;
        connect(view, &CreateRecipeView::uploadChanged, view, [&] {
            if (view->uploading())
                progress << view->uploadProgress();
        });
        // Held before the press: otherwise the reply could come in before the middle state, with
        // locked buttons and a bar short of full, is examined.
        h.service.setHolding(true);
        view->uploadImageButton_clickHandler();
        QCOMPARE(view->statusText(), QStringLiteral("Uploading..."));
        QVERIFY(!view->photoButtonsEnabled());
        QVERIFY(view->uploading());
        QVERIFY(h.service.waitForRequests(1));
        // The whole body is written while the reply is held: the service has
        // not taken it yet, so the bar stops short of full.
        QVERIFY(h.waitFor([&] { return view->uploadProgress() == CreateRecipeView::kWrittenShare; }));
        QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
        QCOMPARE(view->statusText(), QStringLiteral("Uploading..."));
        QVERIFY(view->uploading());
        QVERIFY(!view->photoButtonsEnabled());
        // Creating the recipe waits for the upload: a press now sends nothing.
        fill(view);
        // This press must be dropped and not queued: create_recipe is still absent from the
        // targets once the upload and the picture id are done.
        view->createRecipeButton_clickHandler();

        // What went is the photo as a JPEG, named after it.
        const FakeService::Request upload = h.service.requests().value(0);
        QCOMPARE(upload.method, QByteArray("POST"));
        QCOMPARE(upload.target, QByteArray("/xml/attachment/"));
        QVERIFY(upload.headers.value("content-type").startsWith("multipart/form-data"));
        // The picked file was "nasi lemak.png"; the ending changes with the format, while the
        // space in the name is kept.
        QVERIFY(upload.body.contains("name=\"Filedata\"; filename=\"nasi lemak.jpg\""));
        QVERIFY(upload.body.contains("Content-Type: image/jpeg"));

        // Holding goes off before the release because the upload's reply sets off a second
        // request, picture_id, which should be answered straight away.
        h.service.setHolding(false);
        h.service.releaseAll();
        QVERIFY(h.waitFor([&] { return view->statusText() == QStringLiteral("Photo Uploaded"); }));
        QCOMPARE(view->uploadProgress(), 1.0);
        QVERIFY(!view->uploading());
        // The id comes from that second request, so "Photo Uploaded" can show before it is known;
        // hence the separate wait.
        QVERIFY(h.waitFor([&] { return view->uploadedPictureId() == QStringLiteral("555"); }));
        QVERIFY(view->photoButtonsEnabled()); // back once the picture's id is known
        QCOMPARE(h.service.targets().value(1), QByteArray("picture_id"));
        QVERIFY(h.service.targets("create_recipe").isEmpty());

        fill(view);
        view->createRecipeButton_clickHandler();
        // The create is the third request, after the attachment and picture_id. Its picture_id
        // parameter is now 555, where a recipe without a photo sends null.
        QVERIFY(h.service.waitForRequests(3));
        QCOMPARE(h.service.targets("create_recipe").value(0),
                 QByteArray("create_recipe?name=Nasi%20Lemak&serving=4%20orang&description=Sedap%20%26%20wangi"
                            "&picture_id=555&user_id=7"));
    }

    void failedUploadSaysSoAndFreesTheButtons_data()
    {
        // A refusal in words is shown as the service wrote it; a bare status or a reply cut off
        // midway falls back to the general text.
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::addColumn<QString>("status");
        QTest::newRow("error status") << FakeService::status(500) << "Upload failed";
        QTest::newRow("connection dropped") << FakeService::closeMidReply() << "Upload failed";
        QTest::newRow("refused in words") << FakeService::refusal(413, "The picture is larger than 8 MiB")
                                          << "The picture is larger than 8 MiB";
    }

    void failedUploadSaysSoAndFreesTheButtons()
    {
        QFETCH(FakeService::Answer, answer);
        QFETCH(QString, status);
        AppHarness h;
        QTemporaryDir dir;
        const QString path = writePicture(dir);
        h.service.always("xml/attachment/", answer);
        auto *view = h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        view->attachImageButton_clickHandler();
        h.picker.choose(QUrl::fromLocalFile(path));
        view->uploadImageButton_clickHandler();
        QCOMPARE(view->statusText(), QStringLiteral("Uploading..."));
        QVERIFY(h.waitFor([&] { return view->statusText() == status; }));
        QVERIFY(view->photoButtonsEnabled());
        QVERIFY(!view->uploading());
        // Asking for the picture id belongs to a successful upload, so after the pause neither
        // that request nor an id may be there.
        QTest::qWait(50);
        QVERIFY(h.service.targets("picture_id").isEmpty());
        QVERIFY(view->uploadedPictureId().isEmpty());
    }

    // A picture_id reply without an id, or a fault, keeps the id there was.
    void pictureIdKeepsThePreviousValue()
    {
        AppHarness h;
        QTemporaryDir dir;
        const QString path = writePicture(dir);
        h.service.replyXml("xml/attachment/", "<ok/>");
        // These answers are meant to be used up in order, one in each round: id 7, then a document
        // without an id, then a fault.
        h.service.once("picture_id", FakeService::xml("<picture><picture_id>7</picture_id></picture>"));
        h.service.once("picture_id", FakeService::xml("<other/>"));
        h.service.once("picture_id", FakeService::status(500));
        auto *view = h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"));
        view->attachImageButton_clickHandler();
        h.picker.choose(QUrl::fromLocalFile(path));
        for (int round = 1; round <= 3; ++round) {
            view->uploadImageButton_clickHandler();
            // A round makes two requests, the attachment and picture_id, so the totals to wait for
            // are 2, 4 and 6. The same pick is uploaded again without a new choice.
            QVERIFY(h.service.waitForRequests(2 * round));
            // The wait above sees the request arrive, not the view handling its reply, so a pause
            // comes before the id is read.
            QTest::qWait(50);
            QCOMPARE(view->uploadedPictureId(), QStringLiteral("7"));
        }
        // A failed picture_id request stays silent, unlike a failed create.
        QVERIFY(h.popupMessages().isEmpty());
    }

    void backPops()
    {
        AppHarness h;
        // Back pops the form at once, even though nothing has been saved.
        h.push<CreateRecipeView>(QStringLiteral("CreateRecipeView"))->createRecipePageBackButton_clickHandler();
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
    }
};

QTEST_MAIN(CreateRecipeTest)
#include "tst_create.moc"
