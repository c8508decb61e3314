/*
 * Exercises ServiceRequest over real HTTP on the loopback interface and checks both the bytes it
 * sends and the single callback, result or fault, that must follow a send. Most tests load canned
 * answers into a FakeService, call run() and compare the returned Outcome with what the fake
 * recorded. Tests that depend on timing hold replies back on the fake or shorten the transfer
 * limits held by Network. A request is handed only an endpoint and a query, so the service's base
 * address and those limits are process-wide state that a test must set up before it sends.
 */
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QtTest>
#include <QImage>

#include "FakeService.h"
#include "common/MyKuveroUrlConstant.h"
#include "service/FileUpload.h"
#include "TransferLimitsGuard.h"
#include "service/Network.h"
#include "service/ServiceRequest.h"

// What ServiceRequest puts on the wire and how each request ends, against
// FakeService with the real network stack.
class WireTest : public QObject
{
    Q_OBJECT

    // Sends one request and waits for its callback; fails on a second one.
    struct Outcome
    {
        // Counted rather than flagged, so a repeated callback shows as 2 and fails a comparison
        // with 1.
        int results = 0;
        int faults = 0;
        // Holds the last reply delivered and stays default-constructed after a fault or a timeout.
        Reply reply;
    };
    // Connects, sends, then runs the event loop until the first callback or the timeout. After a
    // timeout both counters are still 0, so a caller that expects a 1 in either of them fails.
    static Outcome run(ServiceRequest &request, const QString &endpoint, const ServiceRequest::Query &query = {},
                       int timeoutMs = 5000)
    {
        Outcome outcome;
        // The connections are made before send(), so even a callback raised from within send()
        // would be counted.
        auto r = QObject::connect(&request, &ServiceRequest::result, [&](const Reply &reply) {
            ++outcome.results;
            outcome.reply = reply;
        });
        auto f = QObject::connect(&request, &ServiceRequest::fault, [&] { ++outcome.faults; });
        request.send(endpoint, query);
        // No verdict here: the caller checks the outcome, which tells a timeout too.
        static_cast<void>(QTest::qWaitFor([&] { return outcome.results + outcome.faults > 0; }, timeoutMs));
        QTest::qWait(50); // room for a second callback, which must not come
        // The lambdas refer to the local outcome, while the request belongs to the caller and
        // lives on. Left connected, a later signal would write to a stack frame that is gone.
        QObject::disconnect(r);
        QObject::disconnect(f);
        return outcome;
    }

private slots:
    // Pairs a typed value with the bytes expected after "name=". Letters, digits and -._~ pass
    // unchanged; the rest is expected as upper-case %XX of its UTF-8 bytes.
    void encodedValuesOnTheWire_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("blank") << "Western Food" << QByteArray("Western%20Food");
        QTest::newRow("blanks at the ends are kept") << " nasi " << QByteArray("%20nasi%20");
        QTest::newRow("ampersand") << "a&b" << QByteArray("a%26b");
        QTest::newRow("equals") << "a=b" << QByteArray("a%3Db");
        // A bare plus would be read as a blank by a form decoder, so 1+1 has to travel as 1%2B1.
        QTest::newRow("plus") << "1+1" << QByteArray("1%2B1");
        QTest::newRow("hash") << "#1" << QByteArray("%231");
        QTest::newRow("percent") << "100%" << QByteArray("100%25");
        // Values count as plain text even when they look encoded. The percent sign itself becomes
        // %25, so %2F%20 goes out as %252F%2520 and decoding it once gives back what was typed.
        QTest::newRow("already encoded stays literal") << "%2F%20" << QByteArray("%252F%2520");
        QTest::newRow("slash") << "a/b" << QByteArray("a%2Fb");
        QTest::newRow("question mark") << "a?b" << QByteArray("a%3Fb");
        QTest::newRow("unreserved") << "Az09-._~" << QByteArray("Az09-._~");
        // URI syntax would let these stand bare in a query; the rows pin the stricter form, in
        // which they are escaped as well.
        QTest::newRow("sub-delims") << "'!*()$,;:@" << QByteArray("%27%21%2A%28%29%24%2C%3B%3A%40");
        QTest::newRow("other ASCII") << "\"<>[\\]^`{|}" << QByteArray("%22%3C%3E%5B%5C%5D%5E%60%7B%7C%7D");
        // A raw CR LF would end the request line early, so both bytes must be escaped.
        QTest::newRow("controls") << "a\r\nb\t" << QByteArray("a%0D%0Ab%09");
        QTest::newRow("two-byte UTF-8") << QString::fromUtf8("Crème brûlée") << QByteArray("Cr%C3%A8me%20br%C3%BBl%C3%A9e");
        QTest::newRow("three-byte UTF-8") << QString::fromUtf8("日本") << QByteArray("%E6%97%A5%E6%9C%AC");
        // In a QString this character is a surrogate pair. It has to come out as one four-byte
        // sequence, not as two separately encoded halves.
        QTest::newRow("four-byte UTF-8") << QString::fromUtf8("\xF0\x9F\x8D\x9C") << QByteArray("%F0%9F%8D%9C");
        QTest::newRow("empty") << "" << QByteArray("");
        // Null and empty values must look the same on the wire: the key and its equals sign stay,
        // with nothing after them.
        QTest::newRow("null") << QString() << QByteArray("");
    }
    void encodedValuesOnTheWire()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, sent);
        FakeService service;
        service.replyText("search_recipe", "No recipe found");
        ServiceRequest request;
        // The page pair follows the tested value on purpose: an unescaped ampersand or hash in the
        // value would split the query or cut off what comes next.
        const Outcome outcome = run(request, "search_recipe", {{"name", value}, {"page", QString::number(2)}});
        QCOMPARE(outcome.results, 1);
        // Comparing the whole list also proves that one request was sent. For "Western Food" it
        // holds just search_recipe?name=Western%20Food&page=2.
        QCOMPARE(service.targets(), QList<QByteArray>{"search_recipe?name=" + sent + "&page=2"});
        QCOMPARE(service.lastRequest().method, QByteArray("GET"));
        // Targets are recorded without a leading slash, so the base address has to end in one for
        // this sum to match.
        QCOMPARE(request.lastAddress(), service.baseUrl().toUtf8() + service.targets().constLast());
    }

    // Covers the shape of the whole target: when the question mark appears, the order of the pairs
    // and how empty parts are written.
    void addressForms_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<ServiceRequest::Query>("query");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("no keys") << "fetch_recipes" << ServiceRequest::Query{} << QByteArray("fetch_recipes");
        // Pairs go out in the order given, unsorted, and a pair with an empty value keeps its
        // equals sign, as in "&job=&location=Ipoh".
        QTest::newRow("keys in order")
            << "save_user"
            << ServiceRequest::Query{{"login", "siti"},           {"password", "p w"},   {"password_confirmation", "p w"},
                                     {"email", "s@x.my"},         {"job", ""},           {"location", "Ipoh"},
                                     {"user_birthday_1i", "1980"}, {"user_birthday_2i", "2"}, {"user_birthday_3i", "31"}}
            << QByteArray("save_user?login=siti&password=p%20w&password_confirmation=p%20w&email=s%40x.my&job="
                          "&location=Ipoh&user_birthday_1i=1980&user_birthday_2i=2&user_birthday_3i=31");
        // A pair with neither key nor value adds no text, not even an equals sign, but its
        // separator stays. The target therefore begins its query with "?&".
        QTest::newRow("empty first pair")
            << "fb_connect_xml"
            << ServiceRequest::Query{{"", ""}, {"fb_user_id", "100001"}, {"email", "a+b@x.my"}, {"username", "Ali Baba"}}
            << QByteArray("fb_connect_xml?&fb_user_id=100001&email=a%2Bb%40x.my&username=Ali%20Baba");
        QTest::newRow("endpoint with a slash") << "xml/attachment/" << ServiceRequest::Query{}
                                               << QByteArray("xml/attachment/");
    }
    void addressForms()
    {
        QFETCH(QString, endpoint);
        QFETCH(ServiceRequest::Query, query);
        QFETCH(QByteArray, target);
        FakeService service;
        service.always(endpoint.toUtf8(), FakeService::xml("<ok/>"));
        ServiceRequest request;
        QCOMPARE(run(request, endpoint, query).results, 1);
        QCOMPARE(service.targets(), QList<QByteArray>{target});
        // The request line also pins the leading slash that targets() leaves out. value(0) yields
        // an empty array if nothing arrived, so the comparison fails instead of asserting.
        QCOMPARE(service.requestLines().value(0), "GET /" + target + " HTTP/1.1");
    }

    // The flag tells which signal must come: true for result, false for fault. A complete 200 or
    // 201 within the size cap is a result whatever its body holds, even when it is empty or plain
    // text.
    void exactlyOneCallback_data()
    {
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("200 document") << FakeService::xml("<recipes/>") << true;
        QTest::newRow("200 text") << FakeService::text("No recipe found\n") << true;
        QTest::newRow("200 empty") << FakeService::empty() << true;
        FakeService::Answer created = FakeService::xml("<recipe/>");
        created.status = 201;
        QTest::newRow("201") << created << true;
        QTest::newRow("404") << FakeService::status(404) << false;
        QTest::newRow("500") << FakeService::status(500) << false;
        QTest::newRow("503") << FakeService::status(503) << false;
        // A 304 has no body in HTTP, so the helper's body is cleared. It brings no document to use
        // and is expected as a fault.
        FakeService::Answer moved = FakeService::status(304);
        moved.body.clear();
        QTest::newRow("304") << moved << false;
        QTest::newRow("closed mid-reply") << FakeService::closeMidReply() << false;
        // The cap is inclusive: exactly kMaxReplyBytes is still a result, and the next row, one
        // byte longer, is a fault.
        QTest::newRow("at the size cap") << FakeService::xml(QByteArray(Network::kMaxReplyBytes, ' ')) << true;
        QTest::newRow("over the size cap") << FakeService::xml(QByteArray(Network::kMaxReplyBytes + 1, ' ')) << false;
        // This body does not end by itself, so the fault has to come from the receiving side, and
        // within the 5000 ms that run() waits.
        QTest::newRow("endless body") << FakeService::endless("<recipes>") << false;
        FakeService::Answer declared = FakeService::endless("<recipes>");
        // The same stream, now announcing a length of 104857600 bytes in advance.
        declared.declaredLength = 100 * 1024 * 1024;
        QTest::newRow("declares 100 MB") << declared << false;
    }
    void exactlyOneCallback()
    {
        QFETCH(FakeService::Answer, answer);
        QFETCH(bool, result);
        FakeService service;
        service.always("fetch_recipes", answer);
        ServiceRequest request;
        const Outcome outcome = run(request, "fetch_recipes");
        // The two expectations are complementary, so a timeout, with 0 in both counters, fails one
        // of them in either case.
        QCOMPARE(outcome.results, result ? 1 : 0);
        QCOMPARE(outcome.faults, result ? 0 : 1);
        // A finished request must also leave the pending count, whichever way it ended.
        QCOMPARE(request.pendingCount(), 0);
    }

    // A refusal in words (a 4xx with a short plain text) is told apart from
    // every other fault, cleaned for showing; outside a fault nothing is told.
    void refusalWords_data()
    {
        QTest::addColumn<FakeService::Answer>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");
        QTest::newRow("line too long") << FakeService::refusal(400, "A line may have up to 500 characters") << 400
                                       << "A line may have up to 500 characters";
        QTest::newRow("gone") << FakeService::refusal(404, "No line with that id") << 404 << "No line with that id";
        // The status is still reported, but words that come with a 5xx are not passed on as a
        // refusal.
        QTest::newRow("server error in words") << FakeService::refusal(500, "Could not save the line") << 500 << "";
        // Also a 400, but the content type is text/html, so the markup must not reach the user as
        // a message.
        QTest::newRow("an error page") << FakeService::Answer{FakeService::Answer::Body, 400, "<h1>Bad</h1>", "text/html", {}}
                                       << 400 << "";
        // CR LF turns into a single blank, while the bell character and U+202E (bytes E2 80 AE),
        // which would reverse the text after it, leave no trace.
        QTest::newRow("line breaks, controls and a direction turn")
            << FakeService::refusal(400, "Too\r\nlong\x07 \xE2\x80\xAEtxt.exe") << 400 << "Too long txt.exe";
        // Long text is cut to 300 characters: 299 of the original and an ellipsis.
        QTest::newRow("a page of it") << FakeService::refusal(400, QByteArray(5000, 'x')) << 400
                                      << QString(299, QLatin1Char('x')) + QChar(0x2026);
        // The 200 in this row is not compared, since refusalWords() skips the status for a
        // connection closed mid-reply; only the empty words count.
        QTest::newRow("no answer at all") << FakeService::closeMidReply() << 200 << "";
    }
    void refusalWords()
    {
        QFETCH(FakeService::Answer, answer);
        QFETCH(int, status);
        QFETCH(QString, words);
        FakeService service;
        service.always("add_ingredient", answer);
        ServiceRequest request;
        int seenStatus = -1;
        QString seenWords;
        // Both values are read inside the handler because they hold only while the fault is being
        // signalled; the checks after run() expect them to be reset.
        connect(&request, &ServiceRequest::fault, this, [&] {
            seenStatus = request.faultStatus();
            seenWords = request.refusalText();
        });
        QCOMPARE(run(request, "add_ingredient", {{"recipe_id", "1"}}).faults, 1);
        QCOMPARE(seenWords, words);
        if (answer.kind != FakeService::Answer::CloseMidReply)
            QCOMPARE(seenStatus, status);
        QCOMPARE(request.refusalText(), QString());
        QCOMPARE(request.faultStatus(), 0);
    }

    // A redirect is followed within the service's own origin only: a call
    // that carries a password must never reach another host or scheme.
    void redirectsStayWithinTheOrigin_data()
    {
        QTest::addColumn<QString>("where"); // "same", "other port", "https"
        QTest::addColumn<bool>("followed");
        QTest::newRow("same origin") << "same" << true;
        // Played by a second FakeService. Scheme, host and port together make an origin, so a
        // different port is enough to make it a foreign one.
        QTest::newRow("another host") << "other" << false;
        QTest::newRow("another scheme") << "https" << false;
    }
    void redirectsStayWithinTheOrigin()
    {
        QFETCH(QString, where);
        QFETCH(bool, followed);
        FakeService other;
        FakeService service;
        QByteArray location;
        if (where == QLatin1String("same"))
            location = service.baseUrl().toUtf8() + "moved/verify_user";
        else if (where == QLatin1String("other"))
            location = other.baseUrl().toUtf8() + "verify_user";
        else
            location = "https://127.0.0.1:" + QByteArray::number(service.port()) + "/verify_user";
        // Both http targets would answer with a good user document, so a redirect followed by
        // mistake ends as a result and cannot pass for the expected fault.
        service.always("verify_user", FakeService::redirect(location));
        service.replyXml("moved/verify_user", "<user><id>1</id></user>");
        other.replyXml("verify_user", "<user><id>1</id></user>");
        ServiceRequest request;
        const Outcome outcome = run(request, "verify_user", {{"login", "aminah"}, {"password", "masak123"}});
        QCOMPARE(outcome.results, followed ? 1 : 0);
        QCOMPARE(outcome.faults, followed ? 0 : 1);
        QCOMPARE(other.requestCount(), 0);
        // Two requests mean the original call and the moved one; one means that the redirect was
        // refused before anything more reached this service.
        QCOMPARE(service.requestCount(), followed ? 2 : 1);
    }

    // A reply that trickles steadily, never idle long enough for the
    // inactivity timeout, ends at the transfer's deadline.
    void trickledReplyFaultsAtTheDeadline()
    {
        FakeService service;
        service.always("fetch_recipes", FakeService::trickle("<recipes>" + QByteArray(4096, ' ') + "</recipes>", 50));
        // The deadline is set through a static call and so outlasts this test's own objects, hence
        // the guard, created before the change.
        const TransferLimitsGuard limits;
        Network::setTransferDeadlineMs(600);
        ServiceRequest request;
        const Outcome outcome = run(request, "fetch_recipes", {}, 10000);
        QCOMPARE(outcome.faults, 1);
        QCOMPARE(outcome.results, 0);
        // A fault alone is not enough: the connection must be dropped too, or the fake would go on
        // streaming.
        QVERIFY(QTest::qWaitFor([&] { return service.openStreams() == 0; }));
        // The whole body is 9 + 4096 + 10 = 4115 bytes, so fewer than 4096 shows that the transfer
        // was cut off partway.
        QVERIFY(service.bytesStreamed() < 4096);
    }

    void refusedConnectionIsAFault()
    {
        // Listening on port 0 gets a free port from the system. Closing the probe leaves that port
        // without a listener, so the connection is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        MyKuveroUrlConstant::setURL(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        ServiceRequest request;
        const Outcome outcome = run(request, "fetch_recipes");
        QCOMPARE(outcome.results, 0);
        QCOMPARE(outcome.faults, 1);
    }

    void stalledReplyFaultsAfterTheTransferTimeout()
    {
        FakeService service;
        service.replyXml("fetch_recipes", "<recipes/>");
        // The fake takes the request but withholds its answer, so the inactivity timeout has to
        // end the call.
        service.setHolding(true);
        const TransferLimitsGuard limits;
        Network::setTransferTimeoutMs(300);
        ServiceRequest request;
        QElapsedTimer timer;
        timer.start();
        const Outcome outcome = run(request, "fetch_recipes");
        QCOMPARE(outcome.faults, 1);
        QCOMPARE(outcome.results, 0);
        // Shows that the fault came from waiting and not from an early error. The bound is 250
        // rather than 300 to leave room for coarse timers.
        QVERIFY(timer.elapsed() >= 250);
        service.releaseAll(); // too late: no second callback
        QTest::qWait(50);
    }

    void repliesArriveInTheirOwnOrder()
    {
        FakeService service;
        service.replyXml("fetch_recipes", "<recipes/>");
        service.replyXml("fetch_glossaries", "<glossaries/>");
        service.setHolding(true);
        ServiceRequest recipes, glossaries;
        QStringList order;
        connect(&recipes, &ServiceRequest::result, this, [&](const Reply &r) { order << r.root().name(); });
        connect(&glossaries, &ServiceRequest::result, this, [&](const Reply &r) { order << r.root().name(); });
        recipes.send("fetch_recipes");
        glossaries.send("fetch_glossaries");
        QVERIFY(QTest::qWaitFor([&] { return service.heldCount() == 2; }));
        // The two requests travel independently and may arrive in either order, so the glossaries
        // call is looked up by its path.
        const int second = service.held().at(0).path == "fetch_glossaries" ? 0 : 1;
        service.release(second);
        // The first callback must be in before the other reply is released, or the network would
        // decide the order.
        QVERIFY(QTest::qWaitFor([&] { return order.size() == 1; }));
        service.releaseAll();
        QVERIFY(QTest::qWaitFor([&] { return order.size() == 2; }));
        QCOMPARE(order, (QStringList{"glossaries", "recipes"}));
    }

    void destroyedRequestNeverCallsBack()
    {
        FakeService service;
        service.replyXml("fetch_recipes", "<recipes/>");
        service.setHolding(true);
        int callbacks = 0;
        auto *request = new ServiceRequest;
        connect(request, &ServiceRequest::result, this, [&] { ++callbacks; });
        connect(request, &ServiceRequest::fault, this, [&] { ++callbacks; });
        request->send("fetch_recipes");
        // Makes sure the request is really in flight; deleting it earlier would not test a reply
        // that arrives for a destroyed object.
        QVERIFY(service.waitForRequests(1));
        delete request;
        service.releaseAll();
        QTest::qWait(100);
        QCOMPARE(callbacks, 0);
    }

    void oneManagerWithItsCookieJar()
    {
        FakeService service;
        FakeService::Answer login = FakeService::xml("<user><id>1</id></user>");
        // Set by the first request object, this cookie must come back from a second object and
        // from the photo upload, which shows that they share one cookie jar.
        login.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("_session=abc123; Path=/")));
        service.always("verify_user", login);
        service.replyXml("user_recipes", "<recipes/>");
        service.always("xml/attachment/", FakeService::text("ok"));
        ServiceRequest first, second;
        QCOMPARE(run(first, "verify_user", {{"login", "a"}, {"password", "b"}}).results, 1);
        QVERIFY(!service.lastRequest().headers.contains("cookie"));
        QCOMPARE(run(second, "user_recipes", {{"id", "1"}}).results, 1);
        QCOMPARE(service.lastRequest().headers.value("cookie"), QByteArray("_session=abc123"));

        QTemporaryDir dir;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QFile photo(dir.filePath("p.jpg"));
        QVERIFY(picture.save(photo.fileName(), "JPEG"));
        HttpFileUpload upload;
        // The spy exists before start(), so a completion signalled early would still be recorded.
        QSignalSpy done(&upload, &FileUpload::completed);
        QVERIFY(upload.start(QUrl::fromLocalFile(photo.fileName())));
        QVERIFY(done.wait());
        QCOMPARE(service.lastRequest().headers.value("cookie"), QByteArray("_session=abc123"));
        QCOMPARE(Network::manager(), Network::manager());
    }
};

QTEST_GUILESS_MAIN(WireTest)
#include "tst_wire.moc"
