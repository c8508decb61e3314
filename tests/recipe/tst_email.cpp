/*
 * Checks the e-mail screens for a recipe and for support: the texts they prefill, the mailto
 * address they open, and how they behave when covered or left. emailRecipe() fills the model,
 * opens the recipe and presses its e-mail link; the test then edits the fields, calls the send
 * handler and compares what sent() reads from the recording URL opener. No mail program is
 * involved, so the encoded address is the whole result.
 */
#include <QtTest>

#include "DetailFixture.h"
#include "views/recipe/EmailComposeView.h"
#include "views/recipe/EmailRecipeView.h"
#include "views/recipe/RecipeDetailView.h"

using namespace Detail;

class EmailTest : public QObject
{
    Q_OBJECT

    // The recipe screen's e-mail link, as a user reaches it.
    EmailComposeView *emailRecipe(AppHarness &h, int id, const QString &name)
    {
        // Set before the recipe screen is pushed, so that it already applies to the requests the
        // screen makes.
        h.service.setHolding(true);
        open(h.locator(), QStringLiteral("SearchedRecipeDetailView"), {recipe(id, name)}, 0);
        h.push<RecipeDetailView>(QStringLiteral("SearchedRecipeDetailView"))->emailRecipeButton_clickHandler();
        return h.top<EmailComposeView>();
    }

    // The last opened address in encoded form, or an empty array when nothing was opened, so a
    // send that did nothing fails the comparison instead of reading past an empty list.
    static QByteArray sent(AppHarness &h)
    {
        return h.urlOpener.opened.isEmpty() ? QByteArray() : h.urlOpener.opened.last().toEncoded();
    }

private slots:
    void recipeMailForNasiLemak()
    {
        AppHarness h;
        EmailComposeView *mail = emailRecipe(h, 812, QStringLiteral("Nasi Lemak"));
        QVERIFY(mail);
        // The port is chosen at run time, so the expected subject and link are put together from
        // the running service.
        const QString host = QStringLiteral("127.0.0.1:%1").arg(h.service.port());
        QCOMPARE(EmailRecipeView::serviceHost(), host);
        QCOMPARE(mail->subjectTi()->text(), QStringLiteral("[%1] Sila Nasi Lemak").arg(host));
        const QString link = h.service.baseUrl() + QStringLiteral("top/detail/812");
        QCOMPARE(mail->messageTa()->text(),
                 QStringLiteral("Hello,\n Sila cuba ini kuvero lazat.\n %1\n\nSalam").arg(link));
        // The user has to fill in the recipient; only subject and message are prefilled.
        QCOMPARE(mail->recipientTi()->text(), QString());

        mail->recipientTi()->setText(QStringLiteral("kawan@contoh.my"));
        mail->sendEmailButton_clickHandler();
        // In the subject [ becomes %5B, the colon %3A and ] %5D. Spaces become %20, not +, and
        // each line break in the message becomes %0D%0A, the form mailto addresses call for.
        QCOMPARE(sent(h), "mailto:kawan@contoh.my?subject=%5B127.0.0.1%3A" + QByteArray::number(h.service.port())
                              + "%5D%20Sila%20Nasi%20Lemak&body=Hello%2C%0D%0A%20Sila%20cuba%20ini%20kuvero%20lazat."
                                "%0D%0A%20"
                              + QUrl::toPercentEncoding(link) + "%0D%0A%0D%0ASalam");
        QCOMPARE(h.kinds().last(), QStringLiteral("EmailRecipeView")); // the screen stays open

        // Back removes the e-mail screen alone and uncovers the recipe it came from.
        mail->faqViewBackButton_clickHandler();
        QCOMPARE(h.kinds().last(), QStringLiteral("SearchedRecipeDetailView"));
    }

    void addressEncoding_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("address");
        // A bare & would end the subject and start a new field, so it must go out as %26.
        QTest::newRow("a name with &") << QStringLiteral("a@b.my") << QStringLiteral("Ayam & Nasi") << QStringLiteral("x")
                                       << QByteArray("mailto:a@b.my?subject=Ayam%20%26%20Nasi&body=x");
        // The percent sign is encoded too: 50% becomes 50%25, otherwise a mail program would try
        // to decode what follows it. The text "&cc=" stays part of the message and adds no
        // recipient.
        QTest::newRow("delimiters stay text")
            << QStringLiteral("a@b.my") << QStringLiteral("50% ? #1") << QStringLiteral("a=b&cc=c@d.my\n#2")
            << QByteArray("mailto:a@b.my?subject=50%25%20%3F%20%231&body=a%3Db%26cc%3Dc%40d.my%0D%0A%232");
        QTest::newRow("an empty recipient") << QString() << QStringLiteral("S") << QStringLiteral("B")
                                            << QByteArray("mailto:?subject=S&body=B");
        // In the recipient @ stays readable, while ?, = and & are encoded, so the typed text
        // remains one address. The empty subject and body still appear as fields.
        QTest::newRow("a recipient cannot add a header")
            << QStringLiteral("a@b.my?bcc=spy@x.my&") << QString() << QString()
            << QByteArray("mailto:a@b.my%3Fbcc%3Dspy@x.my%26?subject=&body=");
        // A line break pasted into the recipient never reaches the mail program.
        QTest::newRow("a pasted line break in the recipient")
            << QStringLiteral("a@b.my\r\nBcc: spy@x.my\n") << QString() << QString()
            << QByteArray("mailto:a@b.my,Bcc%3A%20spy@x.my?subject=&body=");
        QTest::newRow("control characters in the recipient")
            << QStringLiteral(" a@b.my\t\u0000\u2028") << QString() << QString() << QByteArray("mailto:a@b.my?subject=&body=");
        // The comma between recipients stays bare, since it separates addresses. In the message
        // both \r\n and a lone \r come out as %0D%0A, and é becomes its two UTF-8 bytes, %C3%A9.
        QTest::newRow("two recipients, non-ASCII") << QStringLiteral("a@b.my,c@d.my") << QStringLiteral("Kuih Bahulu \u00e9")
                                                   << QStringLiteral("1\r\n2\r3") << QByteArray("mailto:a@b.my,c@d.my?subject=Kuih%20Bahulu%20%C3%A9&body=1%0D%0A2%0D%0A3");
        // A subject is a single line, so \r\n shrinks to one space here, while a message keeps its
        // breaks.
        QTest::newRow("a pasted line break in the subject") << QStringLiteral("a@b.my") << QStringLiteral("Hi\r\nBcc: x@y.my")
                                                            << QString() << QByteArray("mailto:a@b.my?subject=Hi%20Bcc%3A%20x%40y.my&body=");
    }
    void addressEncoding()
    {
        QFETCH(QString, recipient);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QByteArray, address);
        AppHarness h;
        EmailComposeView *mail = emailRecipe(h, 1, QStringLiteral("Apa-apa"));
        // What the user typed over the prefilled texts is what goes out.
        mail->recipientTi()->setText(recipient);
        mail->subjectTi()->setText(subject);
        mail->messageTa()->setText(body);
        mail->sendEmailButton_clickHandler();
        QCOMPARE(sent(h), address);
        // The static function must give the same bytes as the screen, so the screen adds no
        // encoding step of its own.
        QCOMPARE(EmailComposeView::mailtoAddress(recipient, subject, body), address);
    }

    void theRecordOutlivesItsList()
    {
        AppHarness h;
        EmailComposeView *mail = emailRecipe(h, 812, QStringLiteral("Nasi Lemak"));
        // The e-mail screen carries a recipe object as its data. QPointer turns null when that
        // object is deleted, which lets the end of the test see its lifetime.
        QPointer<QObject> copy = mail->data().value<QObject *>();
        QVERIFY(copy);
        // A new search replaces the list while the e-mail screen is covered.
        h.stack()->pushView(QStringLiteral("GlossaryView"));
        h.locator()->setSearchedKuveroArray(new ObservableList);
        h.settle();
        h.stack()->popView();
        // Fetched again, because a screen is made anew when it is uncovered and the old pointer no
        // longer counts.
        mail = h.top<EmailComposeView>();
        QVERIFY(mail);
        // The recipe's name is still there although the list it came from has been replaced, so
        // the screen does not depend on that list.
        QVERIFY(mail->subjectTi()->text().endsWith(QStringLiteral("] Sila Nasi Lemak")));
        QVERIFY(mail->recipientTi()->text().isEmpty());

        mail->faqViewBackButton_clickHandler();
        h.settle();
        QVERIFY(copy.isNull()); // gone with its entry
    }

    void supportMail()
    {
        AppHarness h;
        h.push<View>(QStringLiteral("FaqView"));
        QMetaObject::invokeMethod(h.top(), "supportLink_clickHandler");
        auto *mail = h.top<EmailComposeView>();
        QCOMPARE(h.kinds().last(), QStringLiteral("EmailSupportView"));
        QCOMPARE(mail->recipientTi()->text(), QStringLiteral("sokongan@mykuvero.example"));
        QVERIFY(mail->subjectTi()->text().isEmpty() && mail->messageTa()->text().isEmpty());
        mail->sendEmailButton_clickHandler();
        QCOMPARE(sent(h), QByteArray("mailto:sokongan@mykuvero.example?subject=&body="));
        // A double tap opens the mail program once; a changed message goes at once.
        mail->sendEmailButton_clickHandler();
        QCOMPARE(h.urlOpener.opened.size(), 1);
        mail->messageTa()->setText(QStringLiteral("Salam"));
        mail->sendEmailButton_clickHandler();
        QCOMPARE(h.urlOpener.opened.size(), 2);

        // Covered and uncovered: made anew, with the address prefilled again.
        mail->recipientTi()->setText(QString());
        // Any screen pushed on top will do; what matters is that the e-mail screen gets covered
        // and then uncovered.
        mail->categoriesButton_clickHandler();
        h.stack()->popView();
        QCOMPARE(h.top<EmailComposeView>()->recipientTi()->text(), QStringLiteral("sokongan@mykuvero.example"));

        h.top<EmailComposeView>()->faqViewBackButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "FaqView"}));
    }

    // Back from the help screen clears the whole stack down to home, here four screens to one,
    // even when help was opened twice. Back from the support e-mail removes only that screen and
    // returns to help.
    void faqBackReturnsHome()
    {
        AppHarness h;
        h.push<View>(QStringLiteral("GlossaryView"));
        h.push<View>(QStringLiteral("FaqView"))->faqButton_clickHandler();
        QCOMPARE(h.kinds(), (QStringList{"NewHomeView", "GlossaryView", "FaqView", "FaqView"}));
        QMetaObject::invokeMethod(h.top(), "faqViewBackButton_clickHandler");
        QCOMPARE(h.kinds(), QStringList{"NewHomeView"});
    }
};

QTEST_MAIN(EmailTest)
#include "tst_email.moc"
