// The demo service read through the client's own request, upload, reply and
// record-mapping code, so that the two cannot drift apart.
#include <QtTest>
#include <QUrlQuery>

#include <QDate>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

#include "common/MyKuveroUrlConstant.h"
#include "service/FileUpload.h"
#include "service/Network.h"
#include "service/RecordMapping.h"
#include "service/Reply.h"
#include "platform/SocialWebView.h"
#include "platform/WebSocialClient.h"
#include "service/ServiceRequest.h"
#include "vo/GlossaryVO.h"
#include "vo/IngredientVO.h"
#include "vo/InstructionVO.h"
#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"
#include "vo/UserVO.h"

using Query = ServiceRequest::Query;
using RecordMapping::CreatedOn;

namespace {

// The service as a separate process on a free port with its own data folder.
class DemoProcess
{
public:
    explicit DemoProcess(const QString &dataDir = {})
        : m_folder(dataDir)
    {
    }
    bool start(const QStringList &extra = {})
    {
        if (m_folder.isEmpty() && !m_dir.isValid())
            return false;
        m_process.setProgram(QStringLiteral(DEMO_SERVICE_BINARY));
        m_process.setArguments(QStringList{"--port", "0", "--data-dir", dataDir()} + extra);
#ifdef Q_OS_LINUX
        // A test that crashes takes its service with it.
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
        m_process.start();
        // The first line on stdout is the base URL.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return false;
        }
        m_base = QString::fromUtf8(m_process.readLine()).trimmed();
        return m_base.startsWith(u"http://127.0.0.1:") && m_base.endsWith(u'/');
    }
    ~DemoProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    QString base() const { return m_base; }
    QString dataDir() const { return m_folder.isEmpty() ? m_dir.path() : m_folder; }
    QByteArray log()
    {
        m_log += m_process.readAllStandardError();
        return m_log;
    }

private:
    QString m_folder;
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_base;
    QByteArray m_log;
};

// One request through the client's ServiceRequest, with one header when
// given: a decoded reply, or no value for a fault.
std::optional<Reply> callWith(const QByteArray &header, const QByteArray &value, const QString &endpoint,
                              const Query &query)
{
    ServiceRequest request;
    request.setRawHeader(header, value);
    std::optional<Reply> result;
    bool done = false;
    QObject::connect(&request, &ServiceRequest::result, [&](const Reply &reply) {
        result = reply;
        done = true;
    });
    QObject::connect(&request, &ServiceRequest::fault, [&] { done = true; });
    request.send(endpoint, query);
    if (!QTest::qWaitFor([&] { return done; }, 15000))
        qWarning("no answer to %s", qPrintable(endpoint));
    return result;
}

std::optional<Reply> call(const QString &endpoint, const Query &query = {})
{
    return callWith({}, {}, endpoint, query);
}

struct Raw
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray location;
    QByteArray setCookie;
};

Raw rawRequest(const QByteArray &method, const QByteArray &target, const QByteArray &body = {},
               const QByteArray &contentType = {})
{
    QNetworkRequest request(QUrl::fromEncoded(MyKuveroUrlConstant::URL().toUtf8() + target));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QNetworkReply *reply = Network::manager()->sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(15000);
    Raw raw{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->rawHeader("Location"),
            reply->rawHeader("Set-Cookie")};
    reply->deleteLater();
    return raw;
}

Raw rawGet(const QByteArray &target)
{
    return rawRequest("GET", target);
}

// One member's cookies: the client's one manager speaks for whoever's jar
// it holds, as two installs of the app would.
class Member
{
public:
    Member() { m_jar.reset(new QNetworkCookieJar); }
    ~Member()
    {
        if (Network::manager()->cookieJar() == m_jar.get())
            Network::manager()->setCookieJar(new QNetworkCookieJar);
    }
    // From here on, requests go with this member's cookies.
    void speak()
    {
        Network::manager()->setCookieJar(m_jar.get());
        m_jar->setParent(nullptr); // kept here, not by the manager
    }
    QByteArray cookie(const QString &base, const QByteArray &name) const
    {
        for (const QNetworkCookie &c : m_jar->cookiesForUrl(QUrl(base)))
            if (c.name() == name)
                return c.value();
        return {};
    }

private:
    std::unique_ptr<QNetworkCookieJar> m_jar;
};

// A raw connection, for what the client's own stack would never send.
struct RawAnswer
{
    QByteArray bytes;
    bool closed = false; // the service closed the connection
    int status() const { return bytes.startsWith("HTTP/1.1 ") ? bytes.mid(9, 3).toInt() : 0; }
    QByteArray body() const { return bytes.mid(bytes.indexOf("\r\n\r\n") + 4); }
};

RawAnswer rawExchange(const QString &base, const QByteArray &bytes, int waitMs = 5000)
{
    QTcpSocket socket;
    const QUrl url(base);
    socket.connectToHost(url.host(), quint16(url.port()));
    RawAnswer answer;
    if (!socket.waitForConnected(5000))
        return answer;
    socket.write(bytes);
    QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired() && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        answer.bytes += socket.readAll();
    }
    answer.bytes += socket.readAll();
    answer.closed = socket.state() != QAbstractSocket::ConnectedState;
    return answer;
}


// Records of a recipe list reply, read as the client's call sites read them.
struct Recipes
{
    std::unique_ptr<ObservableList> list = std::make_unique<ObservableList>();
    bool hasList = false;
    int totalPages = 0;
    int count() const { return list->count(); }
    KuveroesVO *at(int i) const { return list->objectAt<KuveroesVO>(i); }
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < count(); ++i)
            out << at(i)->kuveroName();
        return out;
    }
};

Recipes readRecipes(const Reply &reply, CreatedOn createdOn = CreatedOn::Underscore)
{
    Recipes r;
    r.hasList = RecordMapping::appendRecipes(reply, r.list.get(), createdOn);
    r.totalPages = RecordMapping::totalPages(reply.root(u"recipes"));
    return r;
}

QString fragmentValue(const QByteArray &location, const QString &key)
{
    return QUrlQuery(QUrl::fromEncoded(location).fragment()).queryItemValue(key);
}

bool isJpeg(const QByteArray &bytes)
{
    QImage image;
    return image.loadFromData(bytes, "JPG") && image.width() > 0;
}

QString writePng(const QString &folder, const QString &name, QColor color)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    const QString path = folder + u'/' + name;
    image.save(path, "PNG");
    return path;
}

} // namespace

class ContractTest : public QObject
{
    Q_OBJECT

    DemoProcess service;
    QTemporaryDir scratch;
    QStringList secrets; // values that must never show in the log

    int aminahId()
    {
        const std::optional<Reply> reply = call("verify_user", {{"login", "aminah"}, {"password", "masak123"}});
        return reply ? reply->root(u"user").integer(u"id") : 0;
    }

    // A sign-in at the social stand-in; the redirect's token, or empty.
    QString socialToken(const QString &member)
    {
        const QByteArray form = "client_id=162784340410725&redirect_uri=&scope=email&decision=accept&member="
            + member.toUtf8();
        const Raw raw = rawRequest("POST", "social/www/dialog/oauth", form, "application/x-www-form-urlencoded");
        return fragmentValue(raw.location, "access_token");
    }

    // A GET addressed by the client's own request code, read raw.
    Raw rawCall(const QString &endpoint, const Query &query)
    {
        return rawGet(ServiceRequest::address(endpoint, query).mid(service.base().size()));
    }

    struct Made
    {
        QString faridId, recipe;
    };
    // farid signs in (his cookies from here on) and makes a recipe.
    Made faridMakesRecipe(Member &farid, const QString &name, const QString &serving, const QString &description)
    {
        const QString faridId = signIn(farid, "farid", "rendang88");
        const QString recipe = call("create_recipe", {{"name", name}, {"serving", serving}, {"description", description},
                                                      {"picture_id", "null"}, {"user_id", faridId}})
                                   ->root(u"recipe").text(u"recipe_id");
        return {faridId, recipe};
    }

private slots:
    void initTestCase()
    {
        // Failed sign-ins below would otherwise slow the ones after them.
        QVERIFY(service.start({"--sign-in-delay", "0.01"}));
        MyKuveroUrlConstant::setURL(service.base());
        secrets << "masak123" << "rendang88";
    }

    void catalogueComesInStablePages()
    {
        const std::optional<Reply> first = call("fetch_recipes");
        QVERIFY(first);
        const Recipes start = readRecipes(*first);
        QVERIFY(start.hasList);
        QCOMPARE(start.count(), 10);
        QVERIFY(start.totalPages >= 6);

        QList<int> ids;
        for (int page = 1; page <= start.totalPages; ++page) {
            const std::optional<Reply> reply = call("fetch_recipes", {{"page", QString::number(page)}});
            QVERIFY(reply);
            // The page-number cells read created-on, the buttons created_on: both are there.
            const Recipes underscore = readRecipes(*reply);
            const Recipes hyphen = readRecipes(*reply, CreatedOn::Hyphen);
            QCOMPARE(underscore.totalPages, page == 1 ? start.totalPages : 0);
            QVERIFY(underscore.count() == 10 || page == start.totalPages);
            for (int i = 0; i < underscore.count(); ++i) {
                const KuveroesVO *r = underscore.at(i);
                ids << r->kuveroId();
                QVERIFY(!r->kuveroName().isEmpty());
                QVERIFY(!r->kuveroDescription().isEmpty());
                QVERIFY(!r->kuveroServing().isEmpty());
                QVERIFY(!r->userName().isEmpty());
                QVERIFY(r->userId() > 0);
                QVERIFY(r->categoryId() >= 1 && r->categoryId() <= 20);
                QVERIFY(r->pictureId() > 0);
                QVERIFY(r->imageURL().startsWith(u"picture/image/"));
                QVERIFY(QDate::fromString(r->createdOn(), Qt::ISODate).isValid());
                QVERIFY(QDate::fromString(r->updatedOn(), Qt::ISODate).isValid());
                QCOMPARE(hyphen.at(i)->createdOn(), r->createdOn());
            }
        }
        QVERIFY(ids.size() >= 60);
        QList<int> sorted = ids;
        std::sort(sorted.begin(), sorted.end(), std::greater<int>());
        QCOMPARE(ids, sorted); // newest first, no repeats
        QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), ids.size());
        QCOMPARE(start.at(0)->kuveroId(), ids.first()); // the start-up "latest" list is page 1

        const Recipes beyond = readRecipes(*call("fetch_recipes", {{"page", QString::number(start.totalPages + 1)}}));
        QVERIFY(beyond.hasList);
        QCOMPARE(beyond.count(), 0);
    }

    void picturesAreServedWhereRepliesPointAndForEveryCategory()
    {
        const Recipes page = readRecipes(*call("fetch_recipes"));
        QStringList paths;
        for (int i = 0; i < page.count(); ++i)
            paths << page.at(i)->imageURL();
        paths << "picture/image/565/thumb/DSCF6102-1.jpg" << "picture/image/723/thumb/no.jpg"
              << "picture/image/825/thumb/Resize_of_DSCN4747.jpg" << "picture/image/505/thumb/P1150011.jpg";
        QByteArray previous;
        for (const QString &path : paths) {
            const Raw raw = rawGet(path.toUtf8());
            QCOMPARE(raw.status, 200);
            QCOMPARE(raw.contentType, QByteArray("image/jpeg"));
            QVERIFY2(isJpeg(raw.body), qPrintable(path));
            QVERIFY(raw.body != previous); // drawn per picture, not one stock image
            previous = raw.body;
        }
        // The same picture again is the same bytes.
        QCOMPARE(rawGet(paths.first().toUtf8()).body, rawGet(paths.first().toUtf8()).body);
        QCOMPARE(rawGet("picture/image/565/thumb/other-name.jpg").status, 404);
    }

    void search_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mustFind");
        QTest::newRow("substring, any case") << "aYaM" << "Ayam Masak Merah";
        QTest::newRow("inside a name") << "lemak" << "Nasi Lemak Sambal Bilis";
        QTest::newRow("category name finds names without it") << "Western Food" << "Fish and Chips";
        QTest::newRow("category with a hyphen") << "Kuih-muih" << "Onde-onde";
        QTest::newRow("nothing") << "zzzz" << "";
        QTest::newRow("wildcards are literal") << "%" << "";
        QTest::newRow("empty text") << "" << "";
    }
    void search()
    {
        QFETCH(QString, name);
        QFETCH(QString, mustFind);
        const std::optional<Reply> reply = call("search_recipe", {{"name", name}});
        QVERIFY(reply);
        if (mustFind.isEmpty()) {
            QVERIFY(reply->isText(u"No recipe found"));
            // Paging requests are never answered with the sentence.
            const std::optional<Reply> paged = call("search_recipe", {{"name", name}, {"page", "1"}});
            QVERIFY(paged && !paged->isText());
            QCOMPARE(readRecipes(*paged).count(), 0);
            return;
        }
        const Recipes found = readRecipes(*reply);
        QVERIFY(found.totalPages >= 1);
        QVERIFY2(found.names().contains(mustFind), qPrintable(found.names().join(", ")));
    }

    void searchPagesHoldDistinctRecipes()
    {
        const Recipes first = readRecipes(*call("search_recipe", {{"name", "a"}}));
        QVERIFY(first.totalPages >= 2);
        const Recipes second = readRecipes(*call("search_recipe", {{"name", "a"}, {"page", "2"}}));
        QCOMPARE(second.totalPages, 0);
        QCOMPARE(second.count(), 10);
        for (const QString &name : second.names())
            QVERIFY(!first.names().contains(name));
    }

    void recipesOfOneAuthor()
    {
        const int id = aminahId();
        QVERIFY(id > 0);
        const Recipes own = readRecipes(*call("user_recipes", {{"id", QString::number(id)}}));
        QVERIFY(own.count() >= 3);
        for (int i = 0; i < own.count(); ++i)
            QCOMPARE(own.at(i)->userName(), QStringLiteral("aminah"));

        const Recipes byName = readRecipes(*call("user_recipes", {{"name", "farid"}}), CreatedOn::Hyphen);
        QVERIFY(byName.count() >= 3);
        for (int i = 0; i < byName.count(); ++i) {
            QCOMPARE(byName.at(i)->userName(), QStringLiteral("farid"));
            QVERIFY(!byName.at(i)->createdOn().isEmpty());
        }

        QVERIFY(call("user_recipes", {{"id", "999999"}})->isText(u"No recipes found"));
    }

    void recipeDetailHasItsLines()
    {
        const Recipes found = readRecipes(*call("search_recipe", {{"name", "Rendang Daging Tok"}}));
        QCOMPARE(found.count(), 1);
        const std::optional<Reply> reply = call("fetch_details", {{"id", QString::number(found.at(0)->kuveroId())}});
        QVERIFY(reply);
        const ReplyNode recipe = reply->root(u"recipe");
        QCOMPARE(recipe.text(u"name"), QStringLiteral("Rendang Daging Tok"));
        const QList<ReplyNode> ingredients = recipe.child(u"ingredients").all(u"ingredient");
        const QList<ReplyNode> steps = recipe.child(u"instructions").all(u"instruction");
        QVERIFY(ingredients.size() >= 4 && ingredients.size() <= 12);
        QVERIFY(steps.size() >= 3 && steps.size() <= 10);
        std::unique_ptr<IngredientVO> line(RecordMapping::ingredientFromElement(ingredients.first()));
        std::unique_ptr<InstructionVO> step(RecordMapping::instructionFromElement(steps.last()));
        QVERIFY(line->ingredientId() > 0 && !line->ingredientName().isEmpty());
        QVERIFY(step->instructionId() > 0 && !step->instructionName().isEmpty());

        QVERIFY(!call("fetch_details", {{"id", "999999"}})); // unknown: a fault, not an empty recipe
    }

    void glossaryPages()
    {
        const std::optional<Reply> first = call("fetch_glossaries");
        QVERIFY(first);
        QCOMPARE(RecordMapping::totalPages(first->root(u"glossaries")), 3);
        QSet<QString> titles;
        for (int page = 1; page <= 3; ++page) {
            ObservableList list;
            QVERIFY(RecordMapping::appendGlossaries(*call("fetch_glossaries", {{"page", QString::number(page)}}), &list));
            QCOMPARE(list.count(), 10);
            for (int i = 0; i < list.count(); ++i) {
                const GlossaryVO *g = list.objectAt<GlossaryVO>(i);
                titles << g->glossaryTitle();
                QVERIFY(g->glossaryId() > 0);
                QVERIFY(g->glossaryDescription().size() > 20);
                QVERIFY(!g->userName().isEmpty());
                QVERIFY(QDate::fromString(g->createdOn(), Qt::ISODate).isValid());
                if (i == 0)
                    QVERIFY(isJpeg(rawGet(g->pictureUrl().toUtf8()).body));
            }
        }
        QCOMPARE(titles.size(), 30);
    }

    void verifyUser_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("first demo account") << "aminah" << "masak123" << true;
        QTest::newRow("second demo account") << "farid" << "rendang88" << true;
        QTest::newRow("wrong password") << "aminah" << "masak124" << false;
        QTest::newRow("another member's password") << "aminah" << "rendang88" << false;
        QTest::newRow("unknown login") << "nobody" << "masak123" << false;
        QTest::newRow("author without a password") << "kakyah" << "" << false;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("blanks around the login, trimmed as at registration") << "  farid " << "rendang88" << true;
    }
    void verifyUser()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        const std::optional<Reply> reply = call("verify_user", {{"login", login}, {"password", password}});
        QVERIFY(reply);
        if (!accepted) {
            QVERIFY(reply->isText(u"Invalid username or password"));
            return;
        }
        std::unique_ptr<UserVO> user(RecordMapping::serviceUserFromElement(reply->root(u"user")));
        QVERIFY(user->userId() > 0);
        QCOMPARE(user->userLogin(), login.trimmed());
        QVERIFY(user->password().startsWith(u"pbkdf2-sha256$"));
        QVERIFY(!user->password().contains(password));
        QVERIFY(user->email().contains(u'@'));
        QVERIFY(!user->job().isEmpty() && !user->location().isEmpty() && !user->membership().isEmpty());
        QVERIFY(QDate::fromString(user->birthday(), Qt::ISODate).isValid());
        QVERIFY(QDate::fromString(user->createdOn(), Qt::ISODate).isValid());
    }

    void registration()
    {
        const Query form = {{"login", "siti_baru"}, {"password", "Rahsia!99"}, {"password_confirmation", "Rahsia!99"},
                            {"email", "siti@contoh.example"}, {"job", "Pereka"}, {"location", "Melaka"},
                            {"user_birthday_1i", "1995"}, {"user_birthday_2i", "3"}, {"user_birthday_3i", "5"}};
        secrets << "Rahsia!99";
        const std::optional<Reply> made = call("save_user", form);
        QVERIFY(made && !made->isEmpty());
        const ReplyNode user = made->root(u"user");
        QCOMPARE(user.text(u"login"), QStringLiteral("siti_baru"));
        QCOMPARE(user.text(u"birthday"), QStringLiteral("1995-03-05"));
        QVERIFY(!user.has(u"crypted-password"));

        const std::optional<Reply> signIn = call("verify_user", {{"login", "siti_baru"}, {"password", "Rahsia!99"}});
        QCOMPARE(signIn->root(u"user").integer(u"id"), user.integer(u"id"));
        QVERIFY(call("user_recipes", {{"id", user.text(u"id")}})->isText(u"No recipes found"));

        // Taken (in any case), or not confirmed: a bare line, never an account.
        Query taken = form;
        taken[0].second = "SITI_BARU";
        const std::optional<Reply> refused = call("save_user", taken);
        QVERIFY(refused->isText(u"Login has already been taken"));
        Query mismatch = form;
        mismatch[0].second = "siti_lain";
        mismatch[2].second = "rahsia!99";
        QVERIFY(call("save_user", mismatch)->isText(u"Password doesn't match confirmation"));
        QVERIFY(call("verify_user", {{"login", "siti_lain"}, {"password", "Rahsia!99"}})->isText(u"Invalid username or password"));

        // A login typed with blanks around it is kept trimmed and signs in as typed.
        Query blanks = form;
        blanks[0].second = "  nora_baru ";
        QCOMPARE(call("save_user", blanks)->root(u"user").text(u"login"), QStringLiteral("nora_baru"));
        for (const char *typed : {"  nora_baru ", "nora_baru"})
            QCOMPARE(call("verify_user", {{"login", typed}, {"password", "Rahsia!99"}})->root(u"user").text(u"login"),
                     QStringLiteral("nora_baru"));
    }

    void socialSignInPage()
    {
        const QByteArray query = "client_id=162784340410725&redirect_uri="
            + QUrl::toPercentEncoding(service.base() + "social/www/connect/login_success.html")
            + "&scope=user_birthday,read_stream,publish_stream,user_about_me,email&display=touch";
        const Raw page = rawGet("social/www/dialog/oauth?" + query);
        QCOMPARE(page.status, 200);
        QVERIFY(page.contentType.startsWith("text/html"));
        for (const char *text : {"Your birthday", "Read the posts in your feed", "Post to your feed", "about me",
                                 "Your e-mail address", "Accept", "Cancel", "name=\"viewport\"", "Nurul Huda"})
            QVERIFY2(page.body.contains(text), text);

        QCOMPARE(rawGet("social/www/dialog/oauth?client_id=12345&display=touch").status, 400);
        QCOMPARE(rawGet("social/www/dialog/oauth?client_id=162784340410725&redirect_uri="
                        + QUrl::toPercentEncoding("http://elsewhere.example/connect/login_success.html"))
                     .status,
                 400);
        QCOMPARE(rawGet("social/www/connect/login_success.html").status, 200);

        // Tokens go to exactly the configured page: no other port, path or spelling.
        const QUrl own(service.base());
        for (const QString &elsewhere :
             {QStringLiteral("http://127.0.0.1:%1/social/www/connect/login_success.html").arg(own.port() + 1),
              QStringLiteral("http://localhost:%1/social/www/connect/login_success.html").arg(own.port()),
              service.base() + "evil/connect/login_success.html",
              service.base() + "social/www/connect/login_success.html?x=1",
              service.base() + "social/www/connect/../connect/login_success.html"}) {
            QCOMPARE(rawGet("social/www/dialog/oauth?client_id=162784340410725&redirect_uri="
                            + QUrl::toPercentEncoding(elsewhere)).status,
                     400);
            const Raw posted = rawRequest("POST", "social/www/dialog/oauth",
                                          "client_id=162784340410725&decision=accept&member=100004000000001&redirect_uri="
                                              + QUrl::toPercentEncoding(elsewhere),
                                          "application/x-www-form-urlencoded");
            QCOMPARE(posted.status, 400);
            QVERIFY(posted.location.isEmpty());
        }
        // Whatever the Host header says, the token goes to the configured page.
        const QByteArray form = "client_id=162784340410725&decision=accept&member=100004000000001&redirect_uri=";
        const RawAnswer hosted = rawExchange(service.base(), "POST /social/www/dialog/oauth HTTP/1.1\r\nHost: evil.example\r\n"
                                                             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                                                                 + QByteArray::number(form.size())
                                                                 + "\r\nConnection: close\r\n\r\n" + form);
        QCOMPARE(hosted.status(), 302);
        QVERIFY2(hosted.bytes.contains("\r\nLocation: " + service.base().toUtf8() + "social/www/connect/login_success.html#"),
                 hosted.bytes.left(300).constData());
        QVERIFY(!hosted.bytes.contains("evil.example"));

        const Raw signOut = rawGet("social/www/dialog/permissions.request?app_id=162784340410725&display=touch&next="
                                   + QUrl::toPercentEncoding(service.base() + "social/www/connect/login_success.html")
                                   + "&type=user_agent&perms=publish_stream&fbconnect=1");
        QCOMPARE(signOut.status, 200);
        QVERIFY(signOut.contentType.startsWith("text/html"));
    }

    // The app's own social client against the stand-in: the sign-in page is
    // answered as a member would, the redirect ends the sign-in, and the
    // share's post and status read both come back.
    void appSocialClientSignsInAndShares()
    {
        WebSocialClient client;
        SocialWebView webView;
        QObject context;
        QVariantMap signedIn;
        bool called = false;
        bool initialised = false;
        client.init(MyKuveroUrlConstant::socialAppId(), &context,
                    [&](const QVariantMap &result, const QVariant &) { signedIn = result; initialised = true; });
        QVERIFY(QTest::qWaitFor([&] { return initialised; }, 5000));
        QVERIFY(signedIn.isEmpty()); // nobody is signed in yet
        client.login(&context, [&](const QVariantMap &result, const QVariant &) { signedIn = result; called = true; },
                     SocialClient::permissions(), &webView);
        const QUrl page = webView.url();
        QVERIFY2(page.toString().startsWith(service.base() + "social/www/dialog/oauth?"), qPrintable(page.toString()));
        const QUrlQuery asked(page);
        QCOMPARE(asked.queryItemValue("client_id"), MyKuveroUrlConstant::socialAppId());
        QCOMPARE(asked.queryItemValue("scope", QUrl::FullyDecoded), SocialClient::permissions().join(u','));

        const QByteArray form = "client_id=" + asked.queryItemValue("client_id").toUtf8() + "&redirect_uri="
            + QUrl::toPercentEncoding(asked.queryItemValue("redirect_uri", QUrl::FullyDecoded)) + "&scope="
            + QUrl::toPercentEncoding(asked.queryItemValue("scope", QUrl::FullyDecoded))
            + "&decision=accept&member=100004000000003";
        const Raw accepted = rawRequest("POST", "social/www/dialog/oauth", form, "application/x-www-form-urlencoded");
        QCOMPARE(accepted.status, 302);
        webView.reportUrl(QUrl::fromEncoded(accepted.location));
        QVERIFY(QTest::qWaitFor([&] { return called; }, 10000));
        const QVariantMap user = signedIn.value("user").toMap();
        QVERIFY2(!user.value("id").toString().isEmpty(), "no member after the sign-in");
        QVERIFY(!user.value("name").toString().isEmpty());

        QVariantMap posted, statuses;
        bool postDone = false, statusDone = false;
        client.api("/me/feed", &context, [&](const QVariantMap &r, const QVariant &) { posted = r; postDone = true; },
                   {{"link", service.base() + "top/detail/77"}}, "POST");
        QVERIFY(QTest::qWaitFor([&] { return postDone; }, 10000));
        QVERIFY(!posted.isEmpty());
        client.api("/me/statuses", &context, [&](const QVariantMap &r, const QVariant &) { statuses = r; statusDone = true; });
        QVERIFY(QTest::qWaitFor([&] { return statusDone; }, 10000));
        QVERIFY(!statuses.isEmpty());
        QVERIFY2(!service.log().contains(fragmentValue(accepted.location, "access_token").toUtf8()),
                 "the token reached the log");

        // The client's token proves the member to fb_connect_xml; its sign-out ends the token.
        QCOMPARE(client.accessToken(), fragmentValue(accepted.location, "access_token"));
        const Query who = {{"", ""}, {"fb_user_id", user.value("id").toString()},
                           {"email", user.value("email").toString()}, {"username", user.value("name").toString()}};
        const QByteArray bearer = "Bearer " + client.accessToken().toUtf8();
        QVERIFY(callWith("Authorization", bearer, "fb_connect_xml", who));
        bool signedOut = false;
        client.logout(&context, [&](const QVariantMap &, const QVariant &) { signedOut = true; },
                      service.base() + "social/www/dialog/permissions.request?app_id=162784340410725&display=touch");
        QVERIFY(QTest::qWaitFor([&] { return signedOut; }, 5000));
        QVERIFY(client.accessToken().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return !callWith("Authorization", bearer, "fb_connect_xml", who); }, 10000));
    }

    void socialRedirectAndGraph()
    {
        const QByteArray redirect = QUrl::toPercentEncoding(service.base() + "social/www/connect/login_success.html");
        const QByteArray form = "client_id=162784340410725&scope=email&redirect_uri=" + redirect;
        const Raw cancelled = rawRequest("POST", "social/www/dialog/oauth", form + "&decision=cancel",
                                         "application/x-www-form-urlencoded");
        QCOMPARE(cancelled.status, 302);
        QCOMPARE(cancelled.location, (service.base() + "social/www/connect/login_success.html"
                                      "?error=access_denied&error_reason=user_denied").toUtf8());

        const Raw accepted = rawRequest("POST", "social/www/dialog/oauth",
                                        form + "&decision=accept&member=100004000000002",
                                        "application/x-www-form-urlencoded");
        QCOMPARE(accepted.status, 302);
        QVERIFY(accepted.location.startsWith((service.base() + "social/www/connect/login_success.html#").toUtf8()));
        const QString token = fragmentValue(accepted.location, "access_token");
        QVERIFY(token.size() >= 32);
        QVERIFY(fragmentValue(accepted.location, "expires_in").toInt() > 3600);
        secrets << token;

        const QByteArray t = "access_token=" + token.toUtf8();
        const QJsonObject me = QJsonDocument::fromJson(rawGet("social/graph/me?" + t).body).object();
        QCOMPARE(me.value("id").toString(), QStringLiteral("100004000000002"));
        QCOMPARE(me.value("name").toString(), QStringLiteral("Daniel Lim"));
        QVERIFY(me.value("email").toString().contains(u'@'));

        const QByteArray link = QUrl::toPercentEncoding(service.base() + "top/detail/77");
        const Raw posted = rawRequest("POST", "social/graph/me/feed", "link=" + link + "&" + t,
                                      "application/x-www-form-urlencoded");
        QCOMPARE(posted.status, 200);
        QVERIFY(!QJsonDocument::fromJson(posted.body).object().value("id").toString().isEmpty());
        const QJsonArray statuses =
            QJsonDocument::fromJson(rawGet("social/graph/me/statuses?" + t).body).object().value("data").toArray();
        QVERIFY(statuses.size() >= 2);
        QCOMPARE(statuses.first().toObject().value("link").toString(), service.base() + "top/detail/77");

        for (const QByteArray &bad : {QByteArray("social/graph/me"), QByteArray("social/graph/me?access_token=forged"),
                                      QByteArray("social/graph/me/statuses?access_token=")}) {
            const Raw refused = rawGet(bad);
            QCOMPARE(refused.status, 400);
            QVERIFY(QJsonDocument::fromJson(refused.body).object().contains("error"));
        }
        QCOMPARE(rawRequest("POST", "social/graph/me/feed?" + t, "", "application/x-www-form-urlencoded").status,
                 400); // no link
    }

    void socialMemberJoinsThenIsFound()
    {
        const QString token = socialToken("100004000000003");
        QVERIFY(!token.isEmpty());
        secrets << token;
        const QByteArray bearer = "Bearer " + token.toUtf8();
        const Query who = {{"", ""}, {"fb_user_id", "100004000000003"}, {"email", "siti.aisyah@demo-network.example"},
                           {"username", "Siti Aisyah"}};
        QVERIFY(ServiceRequest::address("fb_connect_xml", who).endsWith("fb_connect_xml?&fb_user_id=100004000000003"
                                                                        "&email=siti.aisyah%40demo-network.example"
                                                                        "&username=Siti%20Aisyah"));
        const std::optional<Reply> made = callWith("Authorization", bearer, "fb_connect_xml", who);
        QVERIFY(made);
        std::unique_ptr<UserVO> user(RecordMapping::socialUserFromElement(made->root(u"user")));
        QVERIFY(user->userId() > 0);
        QCOMPARE(user->userLogin(), QStringLiteral("Siti Aisyah"));
        QCOMPARE(user->email(), QStringLiteral("siti.aisyah@demo-network.example"));

        const std::optional<Reply> again = callWith("Authorization", bearer, "fb_connect_xml", who);
        std::unique_ptr<UserVO> found(RecordMapping::socialUserFromElement(again->root(u"user")));
        QCOMPARE(found->userId(), user->userId());

        // The member comes from the token: no token, another member's id, or
        // an address that is not the token's member's, is refused.
        QVERIFY(!call("fb_connect_xml", who));
        QVERIFY(!callWith("Authorization", "Bearer forged-token-of-nobody", "fb_connect_xml", who));
        QVERIFY(!callWith("Authorization", bearer, "fb_connect_xml",
                          {{"", ""}, {"fb_user_id", "100004000000001"}, {"email", "nurul.huda@demo-network.example"},
                           {"username", "Nurul"}}));
        QVERIFY(!callWith("Authorization", bearer, "fb_connect_xml",
                          {{"", ""}, {"fb_user_id", "100004000000003"}, {"email", "aminah@mykuvero.example"},
                           {"username", "x"}}));
        QCOMPARE(rawCall("fb_connect_xml", who).body,
                 QByteArray("Social sign-in not confirmed"));

        // Signing out at the network ends the token.
        QNetworkRequest signOut(QUrl(service.base() + "social/www/dialog/permissions.request?app_id=162784340410725"));
        signOut.setRawHeader("Authorization", bearer);
        QNetworkReply *reply = Network::manager()->get(signOut);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        reply->deleteLater();
        QVERIFY(!callWith("Authorization", bearer, "fb_connect_xml", who));
        QCOMPARE(rawGet("social/graph/me?access_token=" + token.toUtf8()).status, 400);
    }

    void authoringARecipe()
    {
        const std::optional<Reply> signIn = call("verify_user", {{"login", "farid"}, {"password", "rendang88"}});
        const QString userId = signIn->root(u"user").text(u"id");
        const std::optional<Reply> created = call("create_recipe", {{"name", "Mee Udang Banjir"}, {"serving", "3 orang"},
                                                                   {"description", "Kuah pekat, udang besar."},
                                                                   {"picture_id", "null"}, {"user_id", userId}});
        QVERIFY(created);
        const ReplyNode recipe = created->root(u"recipe");
        const int id = recipe.integer(u"recipe_id");
        QVERIFY(id > 0);
        QCOMPARE(recipe.text(u"name"), QStringLiteral("Mee Udang Banjir"));
        QCOMPARE(recipe.text(u"serving"), QStringLiteral("3 orang"));
        QCOMPARE(recipe.text(u"description"), QStringLiteral("Kuah pekat, udang besar."));
        QCOMPARE(recipe.text(u"user_id"), userId);

        // Newest first everywhere; a drawn picture stands in for the missing photo.
        const Recipes latest = readRecipes(*call("fetch_recipes"));
        QCOMPARE(latest.at(0)->kuveroId(), id);
        QVERIFY(isJpeg(rawGet(latest.at(0)->imageURL().toUtf8()).body));
        const Recipes own = readRecipes(*call("user_recipes", {{"id", userId}}));
        QCOMPARE(own.at(0)->kuveroId(), id);
        const int pictureId = own.at(0)->pictureId();
        QVERIFY(readRecipes(*call("search_recipe", {{"name", "Mee"}})).names().contains("Mee Udang Banjir"));

        const std::optional<Reply> added = call("add_ingredient", {{"recipe_id", QString::number(id)}, {"ingredient", "500 g udang"}});
        std::unique_ptr<IngredientVO> ingredient(RecordMapping::ingredientFromElement(added->root(u"ingredient")));
        QCOMPARE(ingredient->ingredientName(), QStringLiteral("500 g udang"));
        const std::optional<Reply> step = call("add_instruction", {{"recipe_id", QString::number(id)}, {"instruction", "Rebus udang."}});
        std::unique_ptr<InstructionVO> instruction(RecordMapping::instructionFromElement(step->root(u"instruction")));
        QCOMPARE(instruction->instructionName(), QStringLiteral("Rebus udang."));
        QVERIFY(ingredient->ingredientId() > 0 && instruction->instructionId() > 0);

        // One line of each kind is read as one element, not lost.
        const std::optional<Reply> detailReply = call("fetch_details", {{"id", QString::number(id)}});
        const ReplyNode detail = detailReply->root(u"recipe");
        QCOMPARE(detail.child(u"ingredients").all(u"ingredient").size(), 1);
        QCOMPARE(detail.child(u"ingredients").child(u"ingredient").integer(u"ingredient_id"), ingredient->ingredientId());
        QCOMPARE(detail.child(u"instructions").all(u"instruction").size(), 1);

        // Blank lines, unknown recipes and bad ids are refused.
        QVERIFY(!call("add_ingredient", {{"recipe_id", QString::number(id)}, {"ingredient", "  "}}));
        QVERIFY(!call("add_instruction", {{"recipe_id", "999999"}, {"instruction", "x"}}));

        // Saving sends the recipe's own picture id back: the picture stays.
        const std::optional<Reply> updated = call("update_recipe", {{"id", QString::number(id)}, {"name", "Mee Udang Banjir Kuala Sepetang"},
                                                                    {"serving", "4 orang"}, {"description", "Lagi pedas."},
                                                                    {"picture_id", QString::number(pictureId)}});
        QCOMPARE(updated->root(u"recipe").integer(u"recipe_id"), id);
        QCOMPARE(updated->root(u"recipe").text(u"name"), QStringLiteral("Mee Udang Banjir Kuala Sepetang"));
        const Recipes afterSave = readRecipes(*call("user_recipes", {{"id", userId}}));
        QCOMPARE(afterSave.at(0)->kuveroServing(), QStringLiteral("4 orang"));
        QCOMPARE(afterSave.at(0)->pictureId(), pictureId);
        QVERIFY(!call("update_recipe", {{"id", "999999"}, {"name", "x"}, {"serving", ""}, {"description", ""}, {"picture_id", "0"}}));

        QVERIFY(call("delete_ingredient", {{"id", QString::number(ingredient->ingredientId())}}));
        QVERIFY(call("delete_instruction", {{"id", QString::number(instruction->instructionId())}}));
        const std::optional<Reply> emptiedReply = call("fetch_details", {{"id", QString::number(id)}});
        const ReplyNode emptied = emptiedReply->root(u"recipe");
        QVERIFY(emptied.child(u"ingredients").all(u"ingredient").isEmpty());
        QVERIFY(emptied.child(u"instructions").all(u"instruction").isEmpty());

        QVERIFY(call("delete_recipe", {{"id", QString::number(id)}}));
        QVERIFY(!call("fetch_details", {{"id", QString::number(id)}}));
        QVERIFY(readRecipes(*call("user_recipes", {{"id", userId}})).at(0)->kuveroId() != id);
    }

    // Signs the member in through the client's own request code; the id.
    QString signIn(Member &member, const QString &login, const QString &password)
    {
        member.speak();
        const std::optional<Reply> reply = call("verify_user", {{"login", login}, {"password", password}});
        return reply ? reply->root(u"user").text(u"id") : QString();
    }

    bool upload(const QString &name, QColor color)
    {
        HttpFileUpload upload;
        QSignalSpy completed(&upload, &FileUpload::completed);
        QSignalSpy failed(&upload, &FileUpload::failed);
        if (!upload.start(QUrl::fromLocalFile(writePng(scratch.path(), name, color))))
            return false;
        if (!QTest::qWaitFor([&] { return completed.count() + failed.count() > 0; }, 15000))
            return false;
        return completed.count() == 1;
    }

    void uploadsBelongToTheirSession()
    {
        Member nobody, aminah, farid;
        nobody.speak();
        QVERIFY(!upload("tanpa.png", Qt::red)); // no session, no upload
        QCOMPARE(call("picture_id")->root(u"picture").text(u"picture_id"), QString());

        const QString aminahUser = signIn(aminah, "aminah", "masak123");
        QVERIFY(upload("gulai.png", QColor(200, 120, 40)));
        const QString pictureId = call("picture_id")->root(u"picture").text(u"picture_id");
        QVERIFY(pictureId.toInt() > 0);

        // Another member neither sees it nor may put it on a recipe.
        const QString faridUser = signIn(farid, "farid", "rendang88");
        QCOMPARE(call("picture_id")->root(u"picture").text(u"picture_id"), QString());
        const Raw taken = rawCall("create_recipe", {{"name", "Gulai Curi"}, {"serving", "1"}, {"description", ""},
                                                    {"picture_id", pictureId}, {"user_id", faridUser}});
        QCOMPARE(taken.status, 403);
        QCOMPARE(taken.body, QByteArray("This picture is not yours"));

        // The id goes into create_recipe, and the photo is what the recipe shows.
        aminah.speak();
        QCOMPARE(call("picture_id")->root(u"picture").text(u"picture_id"), pictureId);
        const std::optional<Reply> created = call("create_recipe", {{"name", "Gulai Kawah"}, {"serving", "10 orang"},
                                                                   {"description", "Untuk kenduri."},
                                                                   {"picture_id", pictureId}, {"user_id", aminahUser}});
        QCOMPARE(created->root(u"recipe").text(u"picture_id"), pictureId);
        const Recipes own = readRecipes(*call("user_recipes", {{"id", aminahUser}}));
        QCOMPARE(own.at(0)->pictureId(), pictureId.toInt());
        QVERIFY(own.at(0)->imageURL().endsWith(u"/gulai.jpg"));
        QImage shown;
        QVERIFY(shown.loadFromData(rawGet(own.at(0)->imageURL().toUtf8()).body, "JPG"));
        const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        QVERIFY(qAbs(centre.red() - 200) < 12 && qAbs(centre.green() - 120) < 12);
    }

    void signInsOpenAPrivateSession()
    {
        Member member;
        member.speak();
        const Raw signedIn = rawGet("verify_user?login=aminah&password=masak123");
        QCOMPARE(signedIn.status, 200);
        for (const char *attribute : {"mksession=", "HttpOnly", "SameSite=Strict", "Path=/", "Max-Age="})
            QVERIFY2(signedIn.setCookie.contains(attribute), signedIn.setCookie.constData());
        QVERIFY(!rawGet("verify_user?login=aminah&password=wrong").setCookie.contains("mksession"));
        const Raw registered = rawCall("save_user", {{"login", "lina_baru"}, {"password", "Kari!77x"},
                                                     {"password_confirmation", "Kari!77x"},
                                                     {"email", "lina@contoh.example"}, {"job", ""},
                                                     {"location", ""}, {"user_birthday_1i", "1990"},
                                                     {"user_birthday_2i", "1"}, {"user_birthday_3i", "2"}});
        secrets << "Kari!77x";
        QVERIFY(registered.setCookie.contains("mksession=") && registered.setCookie.contains("HttpOnly"));
        // The new member may write at once, as themselves.
        const QString id = Reply::decode(registered.body).root(u"user").text(u"id");
        QVERIFY(call("create_recipe", {{"name", "Kari Lina"}, {"serving", "2"}, {"description", ""},
                                       {"picture_id", "null"}, {"user_id", id}}));

        // A page on another port of this machine, in a browser holding the cookie, may not write.
        const QByteArray write = "GET /create_recipe?name=Iklan&serving=1&description=&picture_id=null&user_id=" + id.toUtf8()
            + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: mksession=" + member.cookie(service.base(), "mksession")
            + "\r\nConnection: close\r\n";
        for (const QByteArray &from : {QByteArray("Origin: http://127.0.0.1:1"), QByteArray("Sec-Fetch-Site: same-site")}) {
            const RawAnswer answer = rawExchange(service.base(), write + from + "\r\n\r\n");
            QCOMPARE(answer.status(), 403);
            QCOMPARE(answer.body(), QByteArray("Other web pages may not write here"));
        }
        QCOMPARE(rawExchange(service.base(), write + "Origin: " + service.base().chopped(1).toUtf8() + "\r\n\r\n").status(), 200);
    }

    void writesActOnlyForTheSessionsMember_data()
    {
        QTest::addColumn<QString>("as");        // "" for no session
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QStringList>("query"); // key, value, ...; RECIPE, LINE, STEP, FARID stand for farid's ids
        QTest::addColumn<QByteArray>("refusal");
        const QStringList update{"id", "RECIPE", "name", "Dicuri", "serving", "1", "description", "", "picture_id", "0"};
        for (const QString &as : {QString(), QStringLiteral("aminah")}) {
            const QString who = as.isEmpty() ? QStringLiteral("no session: ") : QStringLiteral("another member: ");
            const QByteArray notYours = as.isEmpty() ? "Please sign in first" : "This recipe is not yours";
            QTest::newRow(qPrintable(who + "update")) << as << "update_recipe" << update << notYours;
            QTest::newRow(qPrintable(who + "delete")) << as << "delete_recipe" << QStringList{"id", "RECIPE"} << notYours;
            QTest::newRow(qPrintable(who + "add line"))
                << as << "add_ingredient" << QStringList{"recipe_id", "RECIPE", "ingredient", "racun"} << notYours;
            QTest::newRow(qPrintable(who + "add step"))
                << as << "add_instruction" << QStringList{"recipe_id", "RECIPE", "instruction", "buang"} << notYours;
            QTest::newRow(qPrintable(who + "delete line")) << as << "delete_ingredient" << QStringList{"id", "LINE"} << notYours;
            QTest::newRow(qPrintable(who + "delete step")) << as << "delete_instruction" << QStringList{"id", "STEP"} << notYours;
            QTest::newRow(qPrintable(who + "create as farid"))
                << as << "create_recipe"
                << QStringList{"name", "Palsu", "serving", "1", "description", "", "picture_id", "null", "user_id", "FARID"}
                << (as.isEmpty() ? notYours : QByteArray("You can only write recipes as yourself"));
        }
    }
    void writesActOnlyForTheSessionsMember()
    {
        QFETCH(QString, as);
        QFETCH(QString, endpoint);
        QFETCH(QStringList, query);
        QFETCH(QByteArray, refusal);

        // farid's recipe with one line and one step, made in farid's session.
        Member farid, other;
        const auto [faridId, recipe] = faridMakesRecipe(farid, "Sup Tulang Farid", "4", "Asli.");
        const QString line = call("add_ingredient", {{"recipe_id", recipe}, {"ingredient", "1 kg tulang"}})
                                 ->root(u"ingredient").text(u"ingredient_id");
        const QString step = call("add_instruction", {{"recipe_id", recipe}, {"instruction", "Rebus lama."}})
                                 ->root(u"instruction").text(u"instruction_id");
        QVERIFY(!recipe.isEmpty() && !line.isEmpty() && !step.isEmpty());
        const QByteArray before = rawGet("fetch_details?id=" + recipe.toUtf8()).body;
        const QByteArray catalogue = rawGet("fetch_recipes").body;

        if (as.isEmpty())
            other.speak();
        else
            QVERIFY(!signIn(other, as, "masak123").isEmpty());
        Query pairs;
        for (int i = 0; i + 1 < query.size(); i += 2) {
            QString value = query[i + 1];
            value.replace("RECIPE", recipe).replace("LINE", line).replace("STEP", step).replace("FARID", faridId);
            pairs.append({query[i], value});
        }
        const Raw refused = rawCall(endpoint, pairs);
        QCOMPARE(refused.status, 403);
        QCOMPARE(refused.body, refusal);

        // Nothing changed; the owner still may.
        QCOMPARE(rawGet("fetch_details?id=" + recipe.toUtf8()).body, before);
        QCOMPARE(rawGet("fetch_recipes").body, catalogue);
        farid.speak();
        QVERIFY(call("delete_ingredient", {{"id", line}}));
        QVERIFY(call("delete_recipe", {{"id", recipe}}));
    }

    void uploadsThatAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("not a picture") << QByteArray("#!/bin/sh\necho hello\n") << "script.png";
        QTest::newRow("picture header only") << QByteArray("\x89PNG\r\n\x1a\nnot really") << "fake.png";
        QTest::newRow("over the size limit") << QByteArray("\xff\xd8\xff").append(QByteArray(9 * 1024 * 1024, 'x'))
                                             << "big.jpg";
        QTest::newRow("over the request limit") << QByteArray("\xff\xd8\xff").append(QByteArray(13 * 1024 * 1024, 'x'))
                                                << "huge.jpg";
    }
    void uploadsThatAreRefused()
    {
        QVERIFY(aminahId() > 0); // signed in: the refusal is about the file
        QFETCH(QByteArray, content);
        QFETCH(QString, fileName);
        const QString path = scratch.path() + u'/' + fileName;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        HttpFileUpload upload;
        QSignalSpy failed(&upload, &FileUpload::failed);
        QSignalSpy completed(&upload, &FileUpload::completed);
        QVERIFY(upload.start(QUrl::fromLocalFile(path)));
        QVERIFY(failed.wait(20000));
        QCOMPARE(completed.count(), 0);
        QVERIFY(call("fetch_recipes")); // and the service carries on
    }

    void badRequests_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        QTest::newRow("detail id a word") << QByteArray("GET") << QByteArray("fetch_details?id=abc") << 400;
        QTest::newRow("detail id negative") << QByteArray("GET") << QByteArray("fetch_details?id=-1") << 400;
        QTest::newRow("detail id missing") << QByteArray("GET") << QByteArray("fetch_details") << 400;
        QTest::newRow("user id with letters") << QByteArray("GET") << QByteArray("user_recipes?id=1x") << 400;
        QTest::newRow("page a word") << QByteArray("GET") << QByteArray("fetch_recipes?page=two") << 400;
        QTest::newRow("glossary page huge") << QByteArray("GET") << QByteArray("fetch_glossaries?page=99999999999") << 400;
        QTest::newRow("delete empty id") << QByteArray("GET") << QByteArray("delete_recipe?id=") << 400;
        QTest::newRow("line id a word") << QByteArray("GET") << QByteArray("delete_instruction?id=x") << 400;
        QTest::newRow("creator a word") << QByteArray("GET")
                                        << QByteArray("create_recipe?name=a&serving=b&description=c&picture_id=null&user_id=me")
                                        << 400;
        QTest::newRow("picture id a word") << QByteArray("GET") << QByteArray("picture/image/abc/thumb/a.jpg") << 400;
        QTest::newRow("public page id a word") << QByteArray("GET") << QByteArray("top/detail/abc") << 400;
        QTest::newRow("public page unknown") << QByteArray("GET") << QByteArray("top/detail/999999") << 404;
        QTest::newRow("unknown endpoint") << QByteArray("GET") << QByteArray("drop_everything") << 404;
        QTest::newRow("endpoint with more path") << QByteArray("GET") << QByteArray("fetch_details/1") << 404;
        QTest::newRow("upload by GET") << QByteArray("GET") << QByteArray("xml/attachment/") << 405;
        QTest::newRow("upload without Filedata") << QByteArray("POST") << QByteArray("xml/attachment/") << 400;
        QTest::newRow("endpoint by DELETE") << QByteArray("DELETE") << QByteArray("fetch_recipes") << 405;
        QTest::newRow("blank recipe name") << QByteArray("GET")
                                           << QByteArray("create_recipe?name=%20%20&serving=b&description=c&picture_id=null&user_id=1")
                                           << 400;
        QTest::newRow("blank name on save") << QByteArray("GET")
                                            << QByteArray("update_recipe?id=1&name=&serving=b&description=c&picture_id=0") << 400;
        QTest::newRow("NUL cuts a search") << QByteArray("GET") << QByteArray("search_recipe?name=Ayam%00zzz") << 400;
        QTest::newRow("NUL in a login") << QByteArray("GET") << QByteArray("verify_user?login=aminah%00x&password=masak123") << 400;
        QTest::newRow("NUL in a form") << QByteArray("POST") << QByteArray("social/graph/me/feed?x=%00") << 400;
    }
    void badRequests()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        QVERIFY(aminahId() > 0); // signed in: the refusals below are about the request itself
        QCOMPARE(rawRequest(method, target).status, status);
    }

    void picturePathsStayInsideTheDataFolder_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("dot segments") << QByteArray("/picture/image/565/thumb/../../../../../../etc/passwd");
        QTest::newRow("encoded dot segments") << QByteArray("/picture/image/565/thumb/..%2F..%2F..%2Fetc%2Fpasswd");
        QTest::newRow("encoded absolute") << QByteArray("/picture/image/565/thumb/%2Fetc%2Fpasswd");
        QTest::newRow("dot dot name") << QByteArray("/picture/image/565/thumb/%2E%2E");
        QTest::newRow("database by name") << QByteArray("/picture/image/565/thumb/..%2Fmykuvero.sqlite");
    }
    void picturePathsStayInsideTheDataFolder()
    {
        QFETCH(QByteArray, target);
        // A raw socket: Qt's client would tidy the path before sending it.
        const QByteArray answer =
            rawExchange(service.base(), "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n").bytes;
        QVERIFY2(answer.startsWith("HTTP/1.1 400") || answer.startsWith("HTTP/1.1 404"), answer.left(40).constData());
        QVERIFY(!answer.contains("root:"));
        QVERIFY(!answer.contains("SQLite format"));
    }

    void onlyRegularFilesInsideTheDataFolderAreServed()
    {
        // A link put where the service keeps a picture is never followed.
        const Recipes page = readRecipes(*call("fetch_recipes", {{"page", "3"}}));
        const KuveroesVO *recipe = page.at(0);
        const QString cached = service.dataDir() + "/cache/" + QString::number(recipe->pictureId()) + ".jpg";
        QFile::remove(cached);
        QFile secret(scratch.path() + "/secret.jpg");
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("SECRET-NOT-A-PICTURE");
        secret.close();
        QVERIFY(QFile::link(secret.fileName(), cached));
        const Raw served = rawGet(recipe->imageURL().toUtf8());
        QCOMPARE(served.status, 200);
        QVERIFY(!served.body.contains("SECRET"));
        QVERIFY(isJpeg(served.body)); // drawn anew instead
    }

    void headRunsNoEndpoint()
    {
        Member farid;
        const QString recipe = faridMakesRecipe(farid, "Kepala Ikan", "2", "").recipe;
        const QByteArray cookie = "mksession=" + farid.cookie(service.base(), "mksession");
        const RawAnswer head = rawExchange(service.base(), "HEAD /delete_recipe?id=" + recipe.toUtf8()
                                                               + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie
                                                               + "\r\nConnection: close\r\n\r\n");
        QCOMPARE(head.status(), 405);
        QVERIFY(head.body().isEmpty()); // a HEAD answer carries no body
        QVERIFY(call("fetch_details", {{"id", recipe}}));
    }

    // Requests that two readers could split differently: refused and the
    // connection closed, so what follows them never runs.
    void ambiguousFramingIsRefusedAndClosed_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("status");
        QTest::newRow("two different lengths") << QByteArray("POST /fetch_recipes HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\nContent-Length: 60\r\n") << 400;
        QTest::newRow("the same length twice") << QByteArray("POST /fetch_recipes HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\nContent-Length: 0\r\n") << 400;
        QTest::newRow("a list of lengths") << QByteArray("POST /fetch_recipes HTTP/1.1\r\nHost: a\r\nContent-Length: 0, 0\r\n") << 400;
        QTest::newRow("length and chunked") << QByteArray("POST /fetch_recipes HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\nTransfer-Encoding: chunked\r\n") << 400;
        QTest::newRow("chunked and length") << QByteArray("POST /fetch_recipes HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\nContent-Length: 0\r\n") << 400;
        QTest::newRow("chunked alone") << QByteArray("POST /fetch_recipes HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n") << 411;
        QTest::newRow("blank before the colon") << QByteArray("POST /fetch_recipes HTTP/1.1\r\nHost: a\r\nContent-Length : 0\r\n") << 400;
        QTest::newRow("folded header") << QByteArray("POST /fetch_recipes HTTP/1.1\r\nHost: a\r\nX-A: b\r\n c\r\nContent-Length: 0\r\n") << 400;
        QTest::newRow("bare LF line end") << QByteArray("POST /fetch_recipes HTTP/1.1\r\nHost: a\nContent-Length: 0\r\n") << 400;
        QTest::newRow("signed length") << QByteArray("POST /fetch_recipes HTTP/1.1\r\nHost: a\r\nContent-Length: +0\r\n") << 400;
        QTest::newRow("two hosts") << QByteArray("GET /fetch_recipes HTTP/1.1\r\nHost: a\r\nHost: b\r\n") << 400;
    }
    void ambiguousFramingIsRefusedAndClosed()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, status);
        Member farid;
        const QString recipe = faridMakesRecipe(farid, "Sasaran", "1", "").recipe;
        // The smuggled request carries the owner's own session: were it run, it would delete.
        const QByteArray smuggled = "GET /delete_recipe?id=" + recipe.toUtf8() + " HTTP/1.1\r\nHost: a\r\nCookie: mksession="
            + farid.cookie(service.base(), "mksession") + "\r\n\r\n";
        const RawAnswer answer = rawExchange(service.base(), head + "\r\n" + smuggled);
        QCOMPARE(answer.status(), status);
        QVERIFY(answer.closed);
        QCOMPARE(answer.bytes.count("HTTP/1.1 "), 1);
        QVERIFY(call("fetch_details", {{"id", recipe}})); // still there
    }

    void oversizedRequestsAreRefusedFromTheirHeaders_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::newRow("upload over the cap, body never sent")
            << QByteArray("POST /xml/attachment/ HTTP/1.1\r\nHost: a\r\nContent-Length: 13000000\r\n\r\n") << 413;
        QTest::newRow("a picture's size without a session")
            << QByteArray("POST /xml/attachment/ HTTP/1.1\r\nHost: a\r\nContent-Length: 100000\r\n\r\n") << 413;
        QTest::newRow("form over the cap") << QByteArray("POST /social/graph/me/feed HTTP/1.1\r\nHost: a\r\nContent-Length: 1000000\r\n\r\n")
                                           << 413;
        QTest::newRow("long request target") << "GET /search_recipe?name=" + QByteArray(11 * 1024 * 1024, 'a') << 414;
        QTest::newRow("huge header block") << "GET / HTTP/1.1\r\nHost: a\r\nX-Big: " + QByteArray(64 * 1024, 'b') << 431;
    }
    void oversizedRequestsAreRefusedFromTheirHeaders()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        const RawAnswer answer = rawExchange(service.base(), request);
        QCOMPARE(answer.status(), status);
        QVERIFY(answer.closed);
        QVERIFY(call("fetch_recipes"));
        // The log keeps a bounded line, whatever was sent.
        for (const QByteArray &line : service.log().split('\n'))
            QVERIFY2(line.size() < 1024, line.left(80).constData());
    }

    void connectionsAreCappedAndIdleOnesClosed()
    {
        DemoProcess small;
        QVERIFY(small.start({"--max-connections", "3", "--idle-timeout", "0.3", "--header-timeout", "0.6"}));
        const QUrl base(small.base());
        auto open = [&](QTcpSocket &socket) {
            socket.connectToHost(base.host(), quint16(base.port()));
            return socket.waitForConnected(5000);
        };
        // Each kind of held connection is closed by the service on its own.
        QTcpSocket idle, halfHeaders, halfBody;
        QVERIFY(open(idle) && open(halfHeaders) && open(halfBody));
        halfHeaders.write("GET /fetch_recipes HTTP/1.1\r\nHost: a\r\n");
        halfBody.write("POST /social/graph/me/feed HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\nlink=");
        // A fourth, while three are open, is turned away at once.
        const RawAnswer fourth = rawExchange(small.base(), "GET /fetch_recipes HTTP/1.1\r\nHost: a\r\n\r\n");
        QCOMPARE(fourth.status(), 503);
        for (QTcpSocket *socket : {&idle, &halfHeaders, &halfBody})
            QVERIFY(socket->state() == QAbstractSocket::UnconnectedState || socket->waitForDisconnected(10000));
        // Drip-feeding header bytes does not hold a connection past the header timeout.
        QTcpSocket drip;
        QVERIFY(open(drip));
        drip.write("GET /fetch_recipes HTTP/1.1\r\n");
        QVERIFY(QTest::qWaitFor([&] {
            if (drip.state() == QAbstractSocket::ConnectedState)
                drip.write("X-A: b\r\n");
            return drip.state() != QAbstractSocket::ConnectedState;
        }, 10000));
        QCOMPARE(rawExchange(small.base(), "GET /fetch_recipes HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n").status(), 200);
    }

    void failedSignInsAreSlowedWithoutHoldingOthers()
    {
        DemoProcess slow;
        QVERIFY(slow.start({"--sign-in-delay", "3"}));
        MyKuveroUrlConstant::setURL(slow.base());
        const auto back = qScopeGuard([this] { MyKuveroUrlConstant::setURL(service.base()); });
        for (int i = 0; i < 3; ++i) // the first few cost nothing
            QVERIFY(call("verify_user", {{"login", "farid"}, {"password", "salah"}})->isText(u"Invalid username or password"));
        QTcpSocket guess;
        const QUrl base(slow.base());
        guess.connectToHost(base.host(), quint16(base.port()));
        QVERIFY(guess.waitForConnected(5000));
        guess.write("GET /verify_user?login=farid&password=salah HTTP/1.1\r\nHost: a\r\n\r\n");
        // Everyone else is served while that guess waits for its turn.
        QVERIFY(call("fetch_recipes"));
        QVERIFY(call("fetch_details", {{"id", "5"}}));
        QCOMPARE(guess.bytesAvailable(), 0);
        QVERIFY(guess.waitForReadyRead(15000));
        QByteArray answer = guess.readAll();
        while (!answer.endsWith("Invalid username or password") && guess.waitForReadyRead(5000))
            answer += guess.readAll();
        QVERIFY2(answer.endsWith("Invalid username or password"), answer.constData());
        // The right password still gets in after its wait.
        QVERIFY(call("verify_user", {{"login", "farid"}, {"password", "rendang88"}})->root(u"user").integer(u"id") > 0);
    }

    void uploadedNamesCannotClimbOut()
    {
        QVERIFY(aminahId() > 0);
        const QString inner = scratch.path() + "/x";
        QVERIFY(QDir().mkpath(inner));
        writePng(inner, "evil.png", Qt::green);
        // The client sends the file's own name; a forged one arrives here by hand.
        QFile file(inner + "/evil.png");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        const QByteArray body = "--b0undary\r\nContent-Disposition: form-data; name=\"Filedata\"; "
                                "filename=\"../../../evil.png\"\r\nContent-Type: image/png\r\n\r\n"
            + png + "\r\n--b0undary--\r\n";
        const Raw raw = rawRequest("POST", "xml/attachment/", body, "multipart/form-data; boundary=b0undary");
        QCOMPARE(raw.status, 200);
        QVERIFY(!QFileInfo::exists(QFileInfo(service.dataDir()).dir().filePath("evil.png")));
        QVERIFY(!QFileInfo::exists(service.dataDir() + "/evil.png"));
        const QStringList stored = QDir(service.dataDir() + "/uploads").entryList(QDir::Files);
        QVERIFY(!stored.isEmpty());
        for (const QString &name : stored)
            QVERIFY(!name.contains(u"evil"));
    }

    void publicRecipePageIsEscaped()
    {
        const std::optional<Reply> created = call("create_recipe", {{"name", "<script>alert(1)</script> Sambal & \"Co\""},
                                                                   {"serving", "2 orang"}, {"description", "<b>pedas</b>"},
                                                                   {"picture_id", "null"}, {"user_id", QString::number(aminahId())}});
        const QString id = created->root(u"recipe").text(u"recipe_id");
        call("add_ingredient", {{"recipe_id", id}, {"ingredient", "<img src=x onerror=alert(2)>"}});
        call("add_instruction", {{"recipe_id", id}, {"instruction", "Tumbuk cili."}});
        const Raw page = rawGet("top/detail/" + id.toUtf8());
        QCOMPARE(page.status, 200);
        QVERIFY(page.contentType.startsWith("text/html"));
        QVERIFY(page.body.contains("&lt;script&gt;alert(1)&lt;/script&gt; Sambal &amp; &quot;Co&quot;"));
        QVERIFY(page.body.contains("&lt;img src=x onerror=alert(2)&gt;"));
        QVERIFY(page.body.contains("Tumbuk cili."));
        QVERIFY(page.body.contains("&lt;b&gt;pedas&lt;/b&gt;"));
        QVERIFY(!page.body.contains("<script>alert") && !page.body.contains("<img src=x"));
        QVERIFY(page.body.contains("<img src=\"/picture/image/"));

        // XML replies carry the same text intact.
        QCOMPARE(call("fetch_details", {{"id", id}})->root(u"recipe").text(u"name"),
                 QStringLiteral("<script>alert(1)</script> Sambal & \"Co\""));
    }

    void dataSurvivesARestartUntilReset()
    {
        QTemporaryDir folder;
        auto pages = [] { return readRecipes(*call("fetch_recipes")).totalPages; };
        auto newest = [] { return readRecipes(*call("fetch_recipes")).at(0)->kuveroName(); };
        {
            DemoProcess first(folder.path());
            QVERIFY(first.start());
            MyKuveroUrlConstant::setURL(first.base());
            QVERIFY(call("create_recipe", {{"name", "Kuih Bakar"}, {"serving", "8 orang"}, {"description", "Manis."},
                                           {"picture_id", "null"}, {"user_id", QString::number(aminahId())}}));
            QCOMPARE(newest(), QStringLiteral("Kuih Bakar"));
        }
        {
            DemoProcess again(folder.path());
            QVERIFY(again.start());
            MyKuveroUrlConstant::setURL(again.base());
            QCOMPARE(newest(), QStringLiteral("Kuih Bakar"));
        }
        {
            DemoProcess reset(folder.path());
            QVERIFY(reset.start({"--reset"}));
            MyKuveroUrlConstant::setURL(reset.base());
            QVERIFY(newest() != QStringLiteral("Kuih Bakar"));
            QVERIFY(pages() >= 6);
            QVERIFY(aminahId() > 0); // the demo accounts are seeded again
        }
        MyKuveroUrlConstant::setURL(service.base());
    }

    // Last: everything above has been logged by now.
    void logHasOneLinePerRequestAndNoSecrets()
    {
        call("verify_user", {{"login", "aminah"}, {"password", "masak123"}});
        QTRY_VERIFY(service.log().contains("verify_user?login=aminah&password=*** 200"));
        const QByteArray log = service.log();
        QVERIFY(log.contains("password_confirmation=***"));
        QVERIFY(log.contains("access_token=***"));
        for (const QString &secret : std::as_const(secrets)) {
            QVERIFY2(!log.contains(secret.toUtf8()), qPrintable(secret));
            QVERIFY2(!log.contains(QUrl::toPercentEncoding(secret)), qPrintable(secret));
        }
        QVERIFY(!log.contains("mkupload="));
        for (const QByteArray &line : log.split('\n')) {
            if (line.contains(" GET ") || line.contains(" POST "))
                QVERIFY2(line.split(' ').size() == 7, line.constData());
        }
    }
};

QTEST_MAIN(ContractTest)
#include "tst_contract.moc"
