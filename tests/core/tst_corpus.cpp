#include <QtTest>

#include "../../fuzz/ReplyExercise.h"

// Replays the fuzz seed corpus (valid replies and hostile ones) through
// everything the app does with a reply, so that a decoder regression shows
// in the ordinary test run. Run under the asan preset for memory errors.
class CorpusTest : public QObject
{
    Q_OBJECT

private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath("../../fuzz/corpus"));
        const QFileInfoList files = corpus.entryInfoList(QDir::Files, QDir::Name);
        QVERIFY2(files.size() >= 30, qPrintable(corpus.path()));
        for (const QFileInfo &file : files)
            QTest::newRow(qPrintable(file.fileName())) << file.filePath();
    }
    void replay()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray body = file.readAll();
        exerciseReply(body);
        // Whatever came in, a reply is one of the three kinds and says so consistently.
        const Reply reply = Reply::decode(body);
        QCOMPARE(reply.isDocument(), bool(reply.root()));
        QVERIFY(!reply.isDocument() || reply.text().isEmpty());
    }

    void hostileSeedsAreNotDocuments_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"billion-laughs.xml", "recursive-entity.xml", "external-entity.xml",
                                 "external-dtd.xml", "parameter-entity.xml", "deep-2000.xml", "deep-unclosed.xml",
                                 "truncated.xml", "malformed.xml", "two-roots.xml", "binary.bin"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void hostileSeedsAreNotDocuments()
    {
        QFETCH(QString, name);
        QFile file(QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath("../../fuzz/corpus/" + name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(Reply::decode(file.readAll()).isText());
    }
};

QTEST_GUILESS_MAIN(CorpusTest)
#include "tst_corpus.moc"
