/*
 * Shows the recipe, e-mail and help screens at phone and tablet size, checks their texts and
 * buttons, and takes screenshots. Records go into the model and replies into the fake service
 * before a screen is pushed, because the screen reads both as it opens. After that each test
 * renders, looks items up by object name, and ends with check(), which fails on QML warnings
 * gathered along the way.
 */
#include <QtTest>
#include <QImage>
#include <QPainter>

#include "DetailFixture.h"
#include "UiHarness.h"
#include "views/recipe/EmailComposeView.h"
#include "views/recipe/RecipeDetailView.h"

using namespace Detail;

namespace {
// A picture for the service to serve, so the screenshot shows one.
FakeService::Answer picture()
{
    QImage image(480, 300, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 480, 300);
    g.setColorAt(0, QColor("#E67E22"));
    g.setColorAt(1, QColor("#8B1A1A"));
    // Covers every pixel; the new image's contents are undefined until then.
    p.fillRect(image.rect(), g);
    p.setBrush(QColor("#FFF3D6"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(240, 150), 110, 110);
    p.end();
    return FakeService::png(image);
}

// The texts of a group's rows, as shown.
QStringList rowTexts(QQuickItem *group)
{
    // A missing group gives an empty list, so the caller's size check fails plainly instead of
    // crashing on a null pointer.
    QStringList out;
    if (!group)
        return out;
    // Children without a text property, such as a Repeater, are skipped, so the count is the
    // number of text rows.
    for (QQuickItem *child : group->childItems())
        if (child->property("text").isValid())
            out.append(child->property("text").toString());
    return out;
}

// Called last in a test, so that it also covers warnings from resizing and from the screens opened
// on the way. On failure it prints the warnings themselves, one to a line.
void check(UiHarness &ui)
{
    QVERIFY2(ui.qmlWarnings().isEmpty(), qPrintable(ui.qmlWarnings().join(QLatin1Char('\n'))));
}
} // namespace

class DetailUiTest : public QObject
{
    Q_OBJECT

private slots:
    void recipeScreens_data()
    {
        addKinds();
        for (const QString &kind : kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void recipeScreens()
    {
        QFETCH(QString, kind);
        UiHarness ui;
        // User 7 is signed in and the recipe below has userId 7 by default, so it is the user's
        // own on all four screens.
        signIn(ui);
        // The path is the one recipe(42, ...) writes as its image URL.
        ui.service.always("picture/image/42/p.jpg", picture());
        ui.service.replyXml("fetch_details",
                            detailXml(42,
                                      {QStringLiteral("1 kg daging lembu, dipotong dadu"), QStringLiteral("2 cawan santan pekat"),
                                       QStringLiteral("5 batang serai, dititik"), QStringLiteral("1 cawan kerisik"),
                                       QStringLiteral("Garam & gula secukup rasa")},
                                      {QStringLiteral("Kisar bawang merah, bawang putih, halia dan cili kering."),
                                       QStringLiteral("Tumis bahan kisar bersama serai hingga naik bau."),
                                       QStringLiteral("Masukkan daging dan santan, masak dengan api perlahan selama 2 jam."),
                                       QStringLiteral("Masukkan kerisik, garam dan gula; kacau hingga kering.")}));
        open(ui.locator(), kind, {recipe(42, QStringLiteral("Rendang Tok Perak"))}, 0);
        auto *screen = ui.push<RecipeDetailView>(kind);
        // The ingredients and steps come with the fetch_details reply, so their rows can be
        // counted only after the busy sign has gone.
        QVERIFY(ui.waitFor([&] { return !screen->busyVisible(); }));
        ui.render(400);

        QCOMPARE(ui.textOf(QStringLiteral("kuveroNameLabel")), QStringLiteral("Rendang Tok Perak"));
        const QStringList ingredients = rowTexts(ui.find(QStringLiteral("vgIngr")));
        QCOMPARE(ingredients.size(), 5);
        // The ampersand was sent as &amp;amp; in the XML and must be shown as a plain character
        // again.
        QCOMPARE(ingredients.last(), QStringLiteral("Garam & gula secukup rasa"));
        QCOMPARE(rowTexts(ui.find(QStringLiteral("vgInst"))).size(), 4);
        QVERIFY(ui.find(QStringLiteral("kuveroDetailPageBackButton")));
        QVERIFY(ui.find(QStringLiteral("fShare")));
        QVERIFY(ui.find(QStringLiteral("emailRecipeButton")));
        QVERIFY(!ui.find(QStringLiteral("missingRecipeLabel")));
        // The signed-in user owns the recipe in every row, so ownership is not enough: edit and
        // delete appear only on the user's own recipe screen.
        const bool own = kind == u"UserRecipeDetailView";
        QCOMPARE(ui.find(QStringLiteral("editRecipeButton")) != nullptr, own);
        QCOMPARE(ui.find(QStringLiteral("deleteRecipeButton")) != nullptr, own);
        ui.shot(QStringLiteral("detail"), kind + QStringLiteral("-phone"));
        // The open screen is resized, not built again, so the second shot also shows that the
        // layout follows the window.
        ui.resize(QSize(800, 1280));
        ui.shot(QStringLiteral("detail"), kind + QStringLiteral("-tablet"));
        check(ui);
    }

    void missingRecipe()
    {
        UiHarness ui;
        // Index 3 in an empty list points at no record, which the screen must answer with a
        // message.
        open(ui.locator(), QStringLiteral("SearchedRecipeDetailView"), {}, 3);
        ui.push<RecipeDetailView>(QStringLiteral("SearchedRecipeDetailView"));
        ui.render();
        QCOMPARE(ui.textOf(QStringLiteral("missingRecipeLabel")), QStringLiteral("Maaf, kuvero ini tidak dijumpai."));
        ui.shot(QStringLiteral("detail"), QStringLiteral("missing-phone"));
        check(ui);
    }

    // The recipe screen reads the service's date as the glossary does.
    void dateAsWritten()
    {
        UiHarness ui;
        KuveroesVO *written = recipe(42, QStringLiteral("Rendang Tok Perak"));
        // 08:00 at +0800 is midnight UTC on the same day, so the expected 03/05/2010 holds for the
        // written date and for the UTC one.
        written->setCreatedOn(QStringLiteral("Mon, 03 May 2010 08:00:00 +0800"));
        open(ui.locator(), QStringLiteral("SearchedRecipeDetailView"), {written}, 0);
        ui.push<RecipeDetailView>(QStringLiteral("SearchedRecipeDetailView"));
        ui.render();
        QCOMPARE(ui.textOf(QStringLiteral("lbKuveroDate")), QStringLiteral("Tarikh: 03/05/2010"));
        check(ui);
    }

    void emailAndHelpScreens()
    {
        UiHarness ui;
        ui.service.setHolding(true);
        open(ui.locator(), QStringLiteral("LatestRecipeDetailView"), {recipe(812, QStringLiteral("Nasi Lemak"))}, 0);
        // The handler is called directly, without a click, and pushes the e-mail screen on top of
        // the recipe.
        ui.push<RecipeDetailView>(QStringLiteral("LatestRecipeDetailView"))->emailRecipeButton_clickHandler();
        ui.render();
        // Only the end is compared, because the subject begins with the service's host in
        // brackets, and its port can differ between runs.
        QVERIFY(ui.textOf(QStringLiteral("subjectTi")).endsWith(QStringLiteral("] Sila Nasi Lemak")));
        QVERIFY(ui.find(QStringLiteral("recipientTi")));
        QVERIFY(ui.find(QStringLiteral("sendEmailButton")));
        QVERIFY(ui.find(QStringLiteral("faqViewBackButton")));
        QVERIFY(ui.textOf(QStringLiteral("messageTa")).startsWith(QStringLiteral("Hello,\n Sila cuba")));
        ui.shot(QStringLiteral("detail"), QStringLiteral("EmailRecipeView-phone"));
        ui.resize(QSize(800, 1280));
        ui.shot(QStringLiteral("detail"), QStringLiteral("EmailRecipeView-tablet"));

        // Back to phone size, so the help screen is first laid out small and then enlarged. The
        // support screen below goes the other way, from tablet to phone.
        ui.resize(QSize(360, 640));
        ui.top()->faqButton_clickHandler();
        ui.render();
        QVERIFY(ui.find(QStringLiteral("supportLink")));
        QCOMPARE(ui.textOf(QStringLiteral("faqLabel")), QStringLiteral("Soalan Lazim (FAQ)"));
        ui.shot(QStringLiteral("detail"), QStringLiteral("FaqView-phone"));
        ui.resize(QSize(800, 1280));
        ui.shot(QStringLiteral("detail"), QStringLiteral("FaqView-tablet"));

        // Called by name through the meta-object, as top() without a type does not offer this
        // method. A renamed handler would therefore show up only when the test runs, not when it
        // is compiled.
        QMetaObject::invokeMethod(ui.top(), "supportLink_clickHandler");
        ui.render();
        QCOMPARE(ui.textOf(QStringLiteral("recipientTi")), QStringLiteral("sokongan@mykuvero.example"));
        ui.shot(QStringLiteral("detail"), QStringLiteral("EmailSupportView-tablet"));
        ui.resize(QSize(360, 640));
        ui.shot(QStringLiteral("detail"), QStringLiteral("EmailSupportView-phone"));

        // What the user types in the message reaches the C++ field.
        auto *message = ui.find(QStringLiteral("messageTa"));
        message->setProperty("text", QStringLiteral("Salam,\nsaya ada soalan."));
        // The text was set on the QML item, so finding it in the C++ object proves that the field
        // is tied in that direction too; sending reads the C++ side.
        QCOMPARE(ui.top<EmailComposeView>()->messageTa()->text(), QStringLiteral("Salam,\nsaya ada soalan."));
        check(ui);
    }
};

QTEST_MAIN(DetailUiTest)
#include "tst_detailui.moc"
