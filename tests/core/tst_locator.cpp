/*
 * Checks the shared state object: that a second one cannot be made, what its fields hold at the
 * start, that writes are announced, and who frees a list that is replaced. The tests work on the
 * same instance and run in declaration order, so those that read the defaults come before the
 * first one that writes a field. Later tests that need a known start call resetForTests
 * themselves. The last test deletes the instance and lets getInstance build another, so a pointer
 * kept from an earlier test would dangle after it.
 */
#include <QtTest>

#include "FakeService.h"
#include "common/MyKuveroUrlConstant.h"
#include "model/KuveroModelLocator.h"
#include "shell/ViewStack.h"
#include "vo/CategoryVO.h"

class LocatorTest : public QObject
{
    Q_OBJECT

    FakeService *m_service = nullptr; // moves the base URL off the build-time default

private slots:
    void initTestCase()
    {
        // The service comes before the locator is first touched, because the share link and the
        // category image addresses are later compared with this service's base URL. As a child of
        // the test object it lives until the run ends.
        m_service = new FakeService(this);
        KuveroModelLocator::getInstance()->resetForTests();
    }

    void oneInstance()
    {
        KuveroModelLocator *first = KuveroModelLocator::getInstance();
        QVERIFY(first);
        QCOMPARE(KuveroModelLocator::getInstance(), first);
        // The constructor itself must refuse, since a caller could bypass getInstance. If it does
        // not throw, QFAIL ends the test; an exception of another type is not caught here.
        try {
            KuveroModelLocator second(nullptr);
            QFAIL("a second instance was made");
        } catch (const std::logic_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Only one instance allowed."));
        }
        QCOMPARE(KuveroModelLocator::getInstance(), first); // the failed attempt changed nothing
    }

    void defaults_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        // The field name doubles as the row's tag, so a failure report names the field. It must
        // match the property name exactly, because the test looks it up by that text.
        auto row = [](const char *field, const QVariant &value) { QTest::newRow(field) << field << value; };
        row("latestKuvereArrayIndex", 0);
        row("searchString", QString());
        row("userRecipesArrayIndex", -1);
        row("indexListOfKuvero", 0);
        row("searchRecipeArrayIndex", 0);
        row("recipeAuthor", QString());
        row("pushViewCheck", false);
        row("pageNumber", 1);
        row("pagination", 0);
        row("paginationRendererLabel", 0);
        row("searchRecipePageNumber", 1);
        row("searchRecipePagination", 0);
        row("ingredientsListIndex", -1);
        row("instructionsListIndex", -1);
        row("newlyGeneratedRecipeId", 0);
        row("glossaryListIndex", 0);
        row("glossaryPageNumber", 1);
        row("glossaryPagination", 0);
        row("shareLink", QString()); // checked below against the base URL
        row("rightNav", QVariant());
        row("leftNav", QVariant());
        row("myNav", QVariant());
        // A list property cannot be compared by value with a fresh list, so these rows carry a
        // marker text that tells the test to check for an existing list with no rows.
        for (const char *list : {"latestKuveresArray", "yearsArray", "kuveresArray", "listOfKuveresArray",
                                 "searchedKuveroArray", "paginationArray", "searchRecipePaginationArray",
                                 "ingredientsList", "instructionsList", "createdRecipeArray", "glossaryList",
                                 "glossaryPaginationArray"})
            row(list, QStringLiteral("empty list"));
    }
    void defaults()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        KuveroModelLocator *locator = KuveroModelLocator::getInstance();
        // Reading by name returns an invalid QVariant when the property does not exist, so a
        // misspelt or renamed field fails here rather than passing as an empty default. A null
        // pointer property still gives a valid variant.
        const QVariant actual = locator->property(field.toLatin1());
        QVERIFY2(actual.isValid(), "no such field");
        // The order of these branches matters. The share link's row holds a null text and the
        // marker for lists is a QString too, so both must be caught before the general text
        // branch, which expects null.
        if (field == u"shareLink") {
            QCOMPARE(actual.toString(), m_service->baseUrl() + QStringLiteral("top/detail/"));
        } else if (value == QStringLiteral("empty list")) {
            auto *list = actual.value<ObservableList *>();
            QVERIFY(list);
            QCOMPARE(list->count(), 0);
        } else if (!value.isValid()) {
            QCOMPARE(actual.value<QObject *>(), nullptr);
        } else if (value.typeId() == QMetaType::QString) {
            QVERIFY2(actual.toString().isNull(), "an absent text is a null QString");
        } else {
            QCOMPARE(actual, value);
        }
    }

    void recordDefaults()
    {
        KuveroModelLocator *locator = KuveroModelLocator::getInstance();
        QVERIFY(locator->currentUser());
        QCOMPARE(locator->currentUser()->userId(), 0);
        QVERIFY(locator->currentUser()->email().isNull());
        QVERIFY(locator->createRecipe());
        // The recipe holder exists from the start, but the recipe inside it is absent until one is
        // set.
        QCOMPARE(locator->createRecipe()->recipeVO(), nullptr);
    }

    void categoryTable()
    {
        // Each row is a name and a relative image path joined by a bar. The order counts as well,
        // because whole lists are compared below.
        const QStringList expected{
            "Ayam|picture/image/565/thumb/DSCF6102-1.jpg",
            "Cookies|picture/image/702/thumb/Picture_587.jpg",
            "Daging|picture/image/539/thumb/IMG_6116c.jpg",
            "Dessert|picture/image/730/thumb/DSCF5392.jpg",
            "Ikan|picture/image/723/thumb/no.jpg",
            "Kek|picture/image/726/thumb/Picture_606.jpg",
            "Kuih-muih|picture/image/678/thumb/lopess.jpg",
            "Laksa|picture/image/608/thumb/Picture_507.jpg",
            "Mee|picture/image/764/thumb/DSCF5407.jpg",
            "Minuman|picture/image/624/thumb/jusepalyogurt.jpg",
            "Nasi|picture/image/595/thumb/DSCF5114.jpg",
            "Pencicah|picture/image/528/thumb/P1000904.jpg",
            "Roti|picture/image/786/thumb/Egg_Mayo.jpg",
            "Sayur|picture/image/812/thumb/CIMG0781.jpg",
            "Seafood|picture/image/825/thumb/Resize_of_DSCN4747.jpg",
            "Snack|picture/image/398/thumb/potatochip.jpg",
            "Sup|picture/image/713/thumb/sup.jpg",
            "Tart|picture/image/685/thumb/EggTart3.jpg",
            "Telur|picture/image/679/thumb/DSCF5198.jpg",
            "Western Food|picture/image/505/thumb/P1150011.jpg",
        };
        KuveroModelLocator *locator = KuveroModelLocator::getInstance();
        QStringList table, list;
        for (QObject *object : locator->categoriesArray()) {
            auto *c = qobject_cast<CategoryVO *>(object);
            table.append(c->categoryName() + u'|' + c->categoryImageURL());
        }
        // The same categories are offered both as a plain object array and as a list model, and
        // the two must agree in content and order.
        for (int i = 0; i < locator->categoriesArrayCol()->count(); ++i) {
            auto *c = locator->categoriesArrayCol()->objectAt<CategoryVO>(i);
            list.append(c->categoryName() + u'|' + c->categoryImageURL());
        }
        QStringList addresses;
        // The base URL goes between the two parts: "Ikan|picture/image/723/thumb/no.jpg" becomes
        // "Ikan|", then the base URL, then "picture/image/723/thumb/no.jpg".
        for (const QString &row : expected)
            addresses.append(row.section(u'|', 0, 0) + u'|' + m_service->baseUrl() + row.section(u'|', 1));
        QCOMPARE(table, addresses);
        QCOMPARE(list, addresses);
    }

    void eachFieldAnnouncesItsChange()
    {
        KuveroModelLocator *locator = KuveroModelLocator::getInstance();
        locator->resetForTests();
        ViewStack stack(nullptr);
        const QMetaObject *meta = locator->metaObject();
        QSignalSpy changes(locator, &KuveroModelLocator::propertyChange);
        int checked = 0;
        // Starting at the property offset skips inherited properties such as objectName, which do
        // not take part in propertyChange.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (!p.isWritable())
                continue;
            QVERIFY2(p.hasNotifySignal(), p.name());
            const QVariant old = p.read(locator);
            QVariant next;
            // The new value must differ from the current one, or no signal is due: 0 becomes 1,
            // false becomes true and a text becomes "x". A type without a branch leaves next
            // invalid, and the check below then fails with the property's name.
            switch (p.typeId()) {
            case QMetaType::Int: next = old.toInt() + 1; break;
            case QMetaType::Bool: next = !old.toBool(); break;
            case QMetaType::QString: next = QStringLiteral("x"); break;
            default:
                // Pointer types get their ids at run time, so they cannot be case labels and are
                // compared as meta types.
                if (p.metaType() == QMetaType::fromType<ViewStack *>())
                    next = QVariant::fromValue(&stack);
                else if (p.metaType() == QMetaType::fromType<ObservableList *>())
                    next = QVariant::fromValue(new ObservableList);
                else if (p.metaType() == QMetaType::fromType<UserVO *>())
                    next = QVariant::fromValue(new UserVO);
                else if (p.metaType() == QMetaType::fromType<CreateRecipeVO *>())
                    next = QVariant::fromValue(new CreateRecipeVO);
                break;
            }
            QVERIFY2(next.isValid(), p.name());
            QSignalSpy notify(locator, p.notifySignal());
            // One spy serves the whole loop, so it is emptied before each write. A count of one
            // afterwards also shows that a setter announces no second field along with its own.
            changes.clear();
            QVERIFY(p.write(locator, next));
            QCOMPARE(notify.count(), 1);
            QCOMPARE(changes.count(), 1);
            QCOMPARE(changes.at(0).at(0).toString(), QString::fromLatin1(p.name()));
            QCOMPARE(changes.at(0).at(1), old);
            QCOMPARE(changes.at(0).at(2), next);
            // The same value again is no change.
            QVERIFY(p.write(locator, p.read(locator)));
            QCOMPARE(notify.count(), 1);
            QCOMPARE(changes.count(), 1);
            ++checked;
        }
        // Guards against the loop skipping fields unnoticed. Adding or removing a writable
        // property means changing this number.
        QCOMPARE(checked, 37);
        // These three fields point at the local view stack, which is destroyed when the function
        // returns, so they are cleared first.
        locator->setRightNav(nullptr);
        locator->setLeftNav(nullptr);
        locator->setMyNav(nullptr);
        locator->resetForTests();
    }

    void absentAndEmptyTextDiffer()
    {
        KuveroModelLocator *locator = KuveroModelLocator::getInstance();
        locator->resetForTests();
        QSignalSpy notify(locator, &KuveroModelLocator::searchStringChanged);
        // QString's equality treats null and empty text as the same, so a setter relying on it
        // alone would miss both changes here. Null to empty is one change, and empty back to null
        // is the second.
        locator->setSearchString(QStringLiteral(""));
        QCOMPARE(notify.count(), 1);
        QVERIFY(!locator->searchString().isNull());
        locator->setSearchString(QString());
        QCOMPARE(notify.count(), 2);
    }

    void replacedListIsFreedLater()
    {
        KuveroModelLocator *locator = KuveroModelLocator::getInstance();
        QPointer<ObservableList> old = locator->searchedKuveroArray();
        auto *fresh = new ObservableList;
        locator->setSearchedKuveroArray(fresh);
        QCOMPARE(fresh->parent(), locator);
        QVERIFY(old); // a screen may still be bound to it in this turn
        // Waiting here runs the event loop, which carries out the deferred deletion.
        QTRY_VERIFY(!old);
        // A list the caller owns is never freed by the state object.
        QObject owner;
        QPointer<ObservableList> mine = new ObservableList(&owner);
        locator->setSearchedKuveroArray(mine);
        QCOMPARE(mine->parent(), &owner);
        // Replacing the list again makes the locator drop its pointer to it before the local owner
        // destroys it. Delivering deferred deletions next gives a wrong one the chance to show.
        locator->setSearchedKuveroArray(new ObservableList);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(mine);
    }

    void instanceAnnouncesOnTheClassDispatcher()
    {
        // The spy listens on a class-level object because the instance is deleted during the test
        // and could not report its own replacement.
        QSignalSpy spy(KuveroModelLocator::classEvents(), &KuveroModelLocatorClassEvents::propertyChange);
        KuveroModelLocator *old = KuveroModelLocator::getInstance();
        delete old;
        KuveroModelLocator *fresh = KuveroModelLocator::getInstance();
        // Deletion announces old to null and creation announces null to fresh. The arguments are
        // the name, the old value and the new value, in that order.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("kuveroModelLocator"));
        QCOMPARE(spy.at(0).at(2).value<QObject *>(), nullptr);
        QCOMPARE(spy.at(1).at(1).value<QObject *>(), nullptr);
        QCOMPARE(spy.at(1).at(2).value<QObject *>(), fresh);
    }
};

// This runner creates a GUI application object when Qt's GUI or Widgets module is linked, where
// the guiless one provides only QCoreApplication.
QTEST_MAIN(LocatorTest)
#include "tst_locator.moc"
