/*
 * Checks the list model from three sides: the contract that views rely on, the signals sent by
 * edits, and who owns the records put into it. A model tester watches the edits in two of the
 * tests, while signal spies count what a view would hear. Records are held through QPointer, which
 * turns null when the object dies, so a test can tell whether one was freed.
 */
#include <QAbstractItemModelTester>
#include <QtTest>

#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"

class ListTest : public QObject
{
    Q_OBJECT

private slots:
    void modelContract()
    {
        ObservableList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&list, &ObservableList::countChanged);
        list.append(QVariant(1));
        list.append(QList<QVariant>{2, 3, 4});
        list.append(QList<QVariant>{});
        list.insert(0, QVariant(0));
        list.insert(99, QVariant(5)); // past the end appends
        list.insert(-3, QVariant(-1)); // before the start prepends
        QCOMPARE(list.items(), (QList<QVariant>{-1, 0, 1, 2, 3, 4, 5}));
        list.removeAt(1);
        list.removeAt(99); // outside: nothing
        QCOMPARE(list.takeAt(0), QVariant(-1));
        QCOMPARE(list.takeAt(-1), QVariant());
        QCOMPARE(list.items(), (QList<QVariant>{1, 2, 3, 4, 5}));
        QCOMPARE(list.data(list.index(2), ObservableList::ModelDataRole), QVariant(3));
        QCOMPARE(list.roleNames().value(ObservableList::ModelDataRole), QByteArray("modelData"));
        list.clear();
        list.clear(); // already empty: no reset
        QCOMPARE(list.count(), 0);
        // Eight edits changed the list: two appends, three inserts, one removal, one take and the
        // first clear. The empty append, the removal at 99, the take at -1 and the second clear
        // must stay silent.
        QCOMPARE(counts.count(), 8);
    }

    void rowSignals()
    {
        ObservableList list;
        list.append(QList<QVariant>{QStringLiteral("a"), QStringLiteral("b")});
        // The spies start after the first append, so the two rows already present are not counted
        // and the next batch lands on rows 2 to 3.
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        list.append(QList<QVariant>{QStringLiteral("c"), QStringLiteral("d")});
        QCOMPARE(inserted.count(), 1); // a batch is one insert, so a view lays out once
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QCOMPARE(inserted.at(0).at(2).toInt(), 3);
        list.takeAt(1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        list.clear();
        QCOMPARE(reset.count(), 1);
    }

    void recordOwnership()
    {
        ObservableList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QPointer<KuveroesVO> adopted = new KuveroesVO;
        QPointer<KuveroesVO> taken = new KuveroesVO;
        QPointer<KuveroesVO> cleared = new KuveroesVO;
        QObject owner;
        QPointer<KuveroesVO> foreign = new KuveroesVO(&owner); // owned elsewhere: never freed by the list
        list.append(adopted.data());
        list.append(taken.data());
        list.append(cleared.data());
        list.append(foreign.data());
        QCOMPARE(adopted->parent(), &list);
        QCOMPARE(foreign->parent(), &owner);
        QCOMPARE(list.objectAt<KuveroesVO>(1), taken.data());
        QCOMPARE(list.objectAt<KuveroesVO>(7), nullptr);

        list.removeAt(0);
        QVERIFY(adopted); // deferred: a binding may read it in this turn
        // The removal moved the later rows up by one, so row 0 now holds the second record. Taking
        // it ends the list's ownership, which leaves the caller to delete it.
        QVariant handedBack = list.takeAt(0);
        QCOMPARE(handedBack.value<QObject *>(), taken.data());
        QCOMPARE(taken->parent(), nullptr);
        list.clear();
        // No event loop runs inside a test function, so pending deferred deletions are delivered
        // by hand before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!adopted);
        QVERIFY(!cleared);
        QVERIFY(taken);
        QVERIFY(foreign);
        delete taken.data();
    }

    void recordListedTwiceSurvivesOneRemoval()
    {
        ObservableList list;
        QPointer<KuveroesVO> record = new KuveroesVO;
        list.append(record.data());
        list.append(record.data());
        // The other row still refers to the record, so this must not schedule its deletion. Only
        // when the last row is taken does the record lose its parent.
        list.removeAt(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(record);
        QCOMPARE(list.objectAt<KuveroesVO>(0), record.data());
        list.takeAt(0);
        QCOMPARE(record->parent(), nullptr);
        delete record.data();
    }

    void deletingTheListFreesItsRecords()
    {
        auto *list = new ObservableList;
        QPointer<KuveroesVO> record = new KuveroesVO;
        list->append(record.data());
        // An adopted record is a QObject child of the list, so it dies at once with it and needs
        // no deferred event.
        delete list;
        QVERIFY(!record);
    }
};

QTEST_GUILESS_MAIN(ListTest)
#include "tst_list.moc"
