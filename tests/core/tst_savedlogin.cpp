/*
 * Checks how three stored strings, email, userid and userlogin, turn into a signed-in user and
 * back. The reading rules run on FakeSettingsStore, whose values sit in a map; the later tests use
 * QSettingsStore on a login.ini in a temporary folder of their own. SavedLogin::restore answers in
 * three ways: nullopt when the store cannot load, a null pointer when nobody is signed in, and
 * otherwise a UserVO that the caller must delete. Opening a second store on the same path plays
 * the part of a restarted program.
 */
#include <QtTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "Fakes.h"
#include "model/SavedLogin.h"
#include "platform/SettingsStore.h"
#include "vo/UserVO.h"

class SavedLoginTest : public QObject
{
    Q_OBJECT

private slots:
    // The presence of the email key alone decides whether someone is signed in. Its value may be
    // empty, while an id and a login without it count for nothing. A missing or unreadable userid
    // gives 0 and does not undo the sign-in.
    void readingRules_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("userId");
        QTest::addColumn<QString>("userLogin");
        QTest::newRow("nothing saved") << QVariantMap{} << false << QString() << 0 << QString();
        QTest::newRow("id and login without email")
            << QVariantMap{{"userid", "5"}, {"userlogin", "siti"}} << false << QString() << 0 << QString();
        QTest::newRow("all three") << QVariantMap{{"email", "siti@example.my"}, {"userid", "12"}, {"userlogin", "siti"}}
                                   << true << "siti@example.my" << 12 << "siti";
        QTest::newRow("email without userid") << QVariantMap{{"email", "a@b.c"}} << true << "a@b.c" << 0 << QString();
        QTest::newRow("id with trailing text") << QVariantMap{{"email", "a@b.c"}, {"userid", "12abc"}} << true
                                               << "a@b.c" << 12 << QString();
        QTest::newRow("id without digits") << QVariantMap{{"email", "a@b.c"}, {"userid", "abc"}} << true << "a@b.c" << 0
                                           << QString();
        QTest::newRow("empty email") << QVariantMap{{"email", ""}, {"userid", ""}, {"userlogin", ""}} << true
                                     << QString() << 0 << QString();
    }
    void readingRules()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(bool, signedIn);
        QFETCH(QString, email);
        QFETCH(int, userId);
        QFETCH(QString, userLogin);
        FakeSettingsStore store;
        // The map is filled directly because SavedLogin::write takes all three values at once and
        // could not produce the partial sets in the table.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            store.values.insert(it.key(), it.value().toString());
        const std::optional<UserVO *> restored = SavedLogin::restore(&store);
        QVERIFY(restored.has_value());
        // The user comes without a parent, as checked below, so this pointer is what frees it. It
        // may hold null, which is the signed-out case.
        std::unique_ptr<UserVO> user(*restored);
        QCOMPARE(bool(user), signedIn);
        QCOMPARE(SavedLogin::isSignedIn(&store), std::optional<bool>(signedIn));
        if (!user)
            return;
        QCOMPARE(user->email(), email);
        // QCOMPARE treats a null and an empty string as equal, so null is compared on its own.
        QCOMPARE(user->email().isNull(), email.isNull()); // an empty saved e-mail leaves the field empty
        QCOMPARE(user->userId(), userId);
        QCOMPARE(user->userLogin(), userLogin);
        // Password and job are not among the saved keys, so a restored user has neither.
        QVERIFY(user->password().isNull());
        QVERIFY(user->job().isNull());
        QCOMPARE(user->parent(), nullptr);
    }

    void storeThatCannotLoad()
    {
        FakeSettingsStore store;
        // The e-mail is there, so a store that merely looked empty is ruled out: nullopt must come
        // from the failed load, and is neither signed in nor signed out.
        store.values.insert("email", "a@b.c");
        store.loadable = false;
        QCOMPARE(SavedLogin::restore(&store), std::nullopt);
        QCOMPARE(SavedLogin::isSignedIn(&store), std::nullopt);
        QCOMPARE(SavedLogin::restore(nullptr), std::nullopt);
        SavedLogin::write(nullptr, "a", "1", "b"); // no store: nothing to do
        SavedLogin::clear(nullptr);
    }

    void writeThenClear()
    {
        FakeSettingsStore store;
        // A key that is not part of the login shows the difference in reach: write leaves it
        // alone, clear removes it with the rest.
        store.values.insert("other", "x");
        SavedLogin::write(&store, "siti@example.my", "12", "siti");
        QCOMPARE(store.values, (QMap<QString, QString>{{"email", "siti@example.my"}, {"userid", "12"},
                                                       {"userlogin", "siti"}, {"other", "x"}}));
        // The key has to be written even for a null string, since its presence is what signs in.
        SavedLogin::write(&store, QString(), "7", QString()); // a reply without email still signs in
        QCOMPARE(SavedLogin::isSignedIn(&store), std::optional<bool>(true));
        SavedLogin::clear(&store);
        QVERIFY(store.values.isEmpty());
        // The optional holds a value, a null pointer: the store loaded and nobody is signed in.
        // That is not the nullopt of a failed load.
        QCOMPARE(SavedLogin::restore(&store), std::optional<UserVO *>(nullptr));
    }

    // The real store: written keys are on disk at once, and survive a new process.
    void qsettingsStoreFlushesAndReloads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("login.ini");
        {
            QSettingsStore store(path);
            QVERIFY(store.load()); // no file yet: an empty store
            QCOMPARE(store.value("email"), std::nullopt);
            SavedLogin::write(&store, "siti@example.my", "12", "siti");
            // On disk before the store goes away, as after a kill.
            QFile file(path);
            // The file is read while the store still exists, so a flush in its destructor cannot
            // be what put the keys there.
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            QVERIFY(content.contains("email=siti@example.my"));
            QVERIFY(content.contains("userid=12"));
            QVERIFY(content.contains("userlogin=siti"));
        }
        QSettingsStore again(path);
        // No load() is called on this store first, so restore must also work on one that was just
        // constructed.
        std::unique_ptr<UserVO> user(SavedLogin::restore(&again).value_or(nullptr));
        QVERIFY(user);
        QCOMPARE(user->userId(), 12);
        QCOMPARE(user->userLogin(), QStringLiteral("siti"));

        // Empty strings are saved as present keys with empty values; only clear() takes the keys
        // away, which the nullopt checks at the end confirm.
        SavedLogin::write(&again, "", "", "");
        QSettingsStore empty(path);
        QVERIFY(empty.load());
        QCOMPARE(empty.value("email"), std::optional<QString>(QString()));

        SavedLogin::clear(&again);
        QSettingsStore cleared(path);
        QVERIFY(cleared.load());
        for (const char *key : {"email", "userid", "userlogin"})
            QCOMPARE(cleared.value(key), std::nullopt);
    }

    void loadSeesChangesMadeElsewhere()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("login.ini");
        QSettingsStore store(path);
        QVERIFY(store.load());
        {
            QSettingsStore other(path);
            other.setValues({{"email", "x@y.z"}});
        }
        // The first load found no file. The new value shows up only if a second load reads the
        // disk again instead of keeping what it had.
        QVERIFY(store.load());
        QCOMPARE(store.value("email"), std::optional<QString>("x@y.z"));
    }

    // "<folder>" and "<unreadable>" are markers for the test function, not file contents. An empty
    // file loads as an empty store, but a file that breaks the settings syntax or its encoding
    // must be refused as a whole.
    void storesThatCannotLoad_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("loadable");
        QTest::newRow("good") << QByteArray("[General]\nemail=a@b.c\n") << true;
        QTest::newRow("empty file") << QByteArray("") << true;
        QTest::newRow("unclosed section") << QByteArray("[General\nemail=a@b.c\n") << false;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe[\x01=\x02\n", 8) << false;
        QTest::newRow("comments and sections") << QByteArray("; saved\n# login\n[General]\r\nemail = a@b.c\r\n\n[x]\n")
                                               << true;
        QTest::newRow("not settings at all") << QByteArray("this is not a settings file\n") << false;
        QTest::newRow("broken UTF-8") << QByteArray("[General]\nemail=\xc3\x28\n") << false;
        QTest::newRow("a folder in its place") << QByteArray("<folder>") << false;
        QTest::newRow("no read permission") << QByteArray("<unreadable>") << false;
    }
    void storesThatCannotLoad()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, loadable);
        QTemporaryDir dir;
        const QString path = dir.filePath("login.ini");
        if (content == "<folder>") {
            QVERIFY(QDir(dir.path()).mkdir("login.ini"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content == "<unreadable>" ? QByteArray("[General]\nemail=a@b.c\n") : content);
            file.close();
            if (content == "<unreadable>") {
                // Root can read the file whatever its permissions, so load() would succeed and the
                // row would fail.
                if (geteuid() == 0)
                    QSKIP("root reads every file");
                QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
            }
        }
        QSettingsStore store(path);
        QCOMPARE(store.load(), loadable);
        // The failure must reach the caller as nullopt and not look like a plain signed-out state.
        if (!loadable)
            QCOMPARE(SavedLogin::restore(&store), std::nullopt);
    }

    // A kill at any moment of a sign-in leaves all three keys of one sign-in,
    // or the ones before: never an e-mail without its id and login.
    void killedWhileWritingLeavesAWholeLogin()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("login.ini");
        {
            QSettingsStore first(path);
            // Gives the first round a complete login to find if the child is killed before its
            // first write.
            QVERIFY(SavedLogin::write(&first, "e0", "0", "l0"));
        }
        for (int round = 0; round < 40; ++round) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                // The child never leaves this loop, so it cannot return into the test run; only
                // the signal ends it. The number ties the keys together: e7, 7 and l7 belong to
                // one sign-in. Clearing after each write makes the kill fall into either
                // operation.
                for (int i = 1;; ++i) {
                    QSettingsStore store(path);
                    const QString n = QString::number(i);
                    SavedLogin::write(&store, "e" + n, n, "l" + n);
                    SavedLogin::clear(&store);
                }
            }
            // Spreads the kill over 0.5 to about 20.5 ms: round 0 waits 500 microseconds, round 1
            // 8419, round 2 16338, and round 3 wraps around to 4257.
            usleep(useconds_t(500 + (round * 7919) % 20000));
            kill(child, SIGKILL);
            // Waits until the child is gone, so nothing writes to the file while it is checked,
            // and no zombie process remains.
            waitpid(child, nullptr, 0);
            QSettingsStore store(path);
            QVERIFY(store.load());
            const std::optional<QString> email = store.value("email");
            // Without an e-mail the last finished step was a clear, so the other keys must be
            // missing too.
            if (!email) {
                QCOMPARE(store.value("userid"), std::nullopt);
                QCOMPARE(store.value("userlogin"), std::nullopt);
                continue;
            }
            // Drops the leading "e": an e-mail "e12" requires the id "12" and the login "l12".
            const QString n = email->mid(1);
            QCOMPARE(store.value("userid"), std::optional<QString>(n));
            QCOMPARE(store.value("userlogin"), std::optional<QString>("l" + n));
        }
    }

    // A store that cannot be written says so, and keeps what it held.
    void storeThatCannotBeWritten()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        QSettingsStore store(dir.filePath("folder/login.ini"));
        // A path that cannot exist still loads as an empty store; the trouble shows only when
        // something is written.
        QVERIFY(store.load());
        QVERIFY(!SavedLogin::write(&store, "a@b.c", "3", "siti"));
        QCOMPARE(store.value("email"), std::nullopt); // not kept in memory either
        QVERIFY(SavedLogin::clear(&store));           // nothing there to come back
    }

    // A folder that is read-only: sign-in is not saved; sign-out empties the
    // file where it lies, so the login does not come back.
    void readOnlyFolder()
    {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir dir;
        const QString path = dir.filePath("login.ini");
        QSettingsStore store(path);
        QVERIFY(SavedLogin::write(&store, "a@b.c", "3", "siti"));
        // Read and execute without write: no file can be created or replaced in the folder, but
        // the existing login.ini can still be opened and changed.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QVERIFY(!SavedLogin::write(&store, "new@b.c", "4", "baru"));
        // A failed write must leave the earlier login readable, not a mix of both.
        QCOMPARE(store.value("email"), std::optional<QString>("a@b.c"));
        QVERIFY(SavedLogin::clear(&store));
        QSettingsStore restarted(path);
        QVERIFY(restarted.load());
        QCOMPARE(SavedLogin::restore(&restarted), std::optional<UserVO *>(nullptr));
        // Gives the write permission back so that QTemporaryDir can delete the folder and its
        // file.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner));
    }

    void corruptStoreRecoversOnSignIn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("login.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General\nemail=old\n");
        file.close();
        QSettingsStore store(path);
        QVERIFY(!store.load());
        // Writing must not depend on a successful load: it replaces the broken content, and the
        // load that follows proves the file is valid again. Otherwise a damaged file would block
        // every later sign-in.
        SavedLogin::write(&store, "new@b.c", "3", "baru");
        QVERIFY(store.load());
        std::unique_ptr<UserVO> user(SavedLogin::restore(&store).value_or(nullptr));
        QVERIFY(user);
        QCOMPARE(user->email(), QStringLiteral("new@b.c"));
    }
};

QTEST_GUILESS_MAIN(SavedLoginTest)
#include "tst_savedlogin.moc"
