/*
 * Signs in against a local fake service and checks which Cookie header later requests carry, then
 * feeds a handwritten cookie file to a jar of its own. Restarting means putting a new jar, read
 * from the same path, into the shared network manager, so what carries over must have passed
 * through the file. Both tests use one temporary directory and so the same path.
 */
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QtTest>

#include "FakeService.h"
#include "common/MyKuveroUrlConstant.h"
#include "service/Network.h"
#include "service/SavedCookieJar.h"
#include "service/ServiceRequest.h"

// The app's saved cookie jar: what a sign-in's cookie becomes across a
// restart and a sign-out, seen on the wire against FakeService.
class CookieJarTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString file() const { return dir.filePath("data/cookies"); }

    static void send(const QString &endpoint)
    {
        // A fault ends the wait just as a result does, so callers judge by what the service
        // received. On a timeout QVERIFY leaves this helper alone, and the calling test runs on,
        // marked as failed.
        ServiceRequest request;
        bool done = false;
        QObject::connect(&request, &ServiceRequest::result, [&] { done = true; });
        QObject::connect(&request, &ServiceRequest::fault, [&] { done = true; });
        request.send(endpoint);
        QVERIFY(QTest::qWaitFor([&] { return done; }, 5000));
    }

    // A jar as the app makes at start: read from its file, in the one manager.
    SavedCookieJar *restart()
    {
        // The manager takes ownership and deletes the jar it owned before, so a pointer from an
        // earlier restart() is dead after the next one.
        auto *jar = new SavedCookieJar(file());
        Network::manager()->setCookieJar(jar);
        return jar;
    }

private slots:
    void sessionCookieSurvivesARestartUntilSignOut()
    {
        FakeService service;
        MyKuveroUrlConstant::setURL(service.baseUrl());
        FakeService::Answer login = FakeService::xml("<user><id>1</id></user>");
        // With no Expires or Max-Age this is a session cookie, which would normally end with the
        // process.
        login.headers.append(qMakePair(QByteArray("Set-Cookie"),
                                       QByteArray("mksession=abc123; Path=/; HttpOnly; SameSite=Strict")));
        service.always("verify_user", login);
        service.always("create_recipe", FakeService::xml("<recipe/>"));

        restart();
        send("verify_user");
        // Written at once, private to the user.
        QVERIFY(QFileInfo::exists(file()));
        // Masking out the owner's read and write bits must leave nothing; a group, other or
        // execute bit fails here.
        QCOMPARE(QFile::permissions(file()) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());

        SavedCookieJar *again = restart(); // the app started anew, session cookie and all
        send("create_recipe");
        QCOMPARE(service.lastRequest().headers.value("cookie"), QByteArray("mksession=abc123"));

        again->clear(); // sign-out
        QVERIFY(!QFileInfo::exists(file()));
        restart();
        send("create_recipe");
        QVERIFY(!service.lastRequest().headers.contains("cookie"));
    }

    void expiredAndBrokenLinesAreDropped()
    {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile out(file());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("old=1; expires=Thu, 01-Jan-2015 00:00:00 GMT; domain=127.0.0.1; path=/\n"
                  "\x01\x02 not a cookie\n"
                  "live=2; domain=127.0.0.1; path=/\n");
        out.close();
        SavedCookieJar jar(file());
        QStringList names;
        // Both well-formed lines match this host and path, so expiry alone keeps "old" out.
        for (const QNetworkCookie &cookie : jar.cookiesForUrl(QUrl("http://127.0.0.1:1/")))
            names << QString::fromLatin1(cookie.name());
        QCOMPARE(names, QStringList{"live"});
    }
};

QTEST_GUILESS_MAIN(CookieJarTest)
#include "tst_cookiejar.moc"
