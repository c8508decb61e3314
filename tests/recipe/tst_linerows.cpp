/*
 * Tests the ingredient and instruction rows twice over: as bare C++ objects whose handlers are
 * called directly, and as delegates of a QML ListView that gets real mouse clicks. A row receives
 * its line as a QObject inside a QVariant and follows later changes of the name. Tapping a row
 * marks it, while tapping its cross raises a delete flag that the rows of one class share. The
 * flag outlives the rows, so it has to be lowered between tests.
 */
#include <QtTest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "views/authoring/IngredientsListsItemRenderer.h"
#include "views/authoring/InstructionListItemRenderer.h"
#include "vo/IngredientVO.h"
#include "vo/InstructionVO.h"
#include "vo/ObservableList.h"

namespace {
// Walks the visual tree depth first through childItems(). When several delegates carry the same
// object name, the first one in child order wins; null means no match.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}
} // namespace

class LineRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // QtTest runs cleanup() after a failed test function too, so a test that stops early
        // cannot leave a raised flag to the next one.
        IngredientsListsItemRenderer::setIsDelete(false);
        InstructionListItemRenderer::setIsDelete(false);
    }

    void aRowShowsItsLine()
    {
        IngredientVO line;
        line.setIngredientName(QStringLiteral("2 biji bawang"));
        IngredientsListsItemRenderer row;
        QVERIFY(!row.labelVisible());
        QCOMPARE(row.labelText(), QString());
        row.setData(QVariant::fromValue(static_cast<QObject *>(&line)));
        QVERIFY(row.labelVisible());
        QCOMPARE(row.labelText(), QStringLiteral("2 biji bawang"));
        // The spy starts after setData(), so the single signal it counts belongs to the rename
        // alone.
        QSignalSpy changed(&row, &LineItemRenderer::dataChanged);
        line.setIngredientName(QStringLiteral("3 biji bawang"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(row.labelText(), QStringLiteral("3 biji bawang"));

        InstructionVO step;
        step.setInstructionName(QStringLiteral("Kacau perlahan"));
        InstructionListItemRenderer stepRow;
        stepRow.setData(QVariant::fromValue(static_cast<QObject *>(&step)));
        QCOMPARE(stepRow.labelText(), QStringLiteral("Kacau perlahan"));
        // An invalid QVariant detaches the line and hides the label again.
        stepRow.setData(QVariant());
        QVERIFY(!stepRow.labelVisible());
    }

    void aTapMarksTheRowUntilItLosesFocus()
    {
        IngredientsListsItemRenderer row;
        QCOMPARE(row.borderAlpha(), 0.0);
        row.content_clickHandler();
        QCOMPARE(row.borderColor(), QColor(QStringLiteral("#1589FF")));
        QCOMPARE(row.borderAlpha(), 1.0);
        QCOMPARE(row.currentState(), QStringLiteral("selected"));
        row.content_focusOutHandler();
        QCOMPARE(row.borderColor(), QColor(QStringLiteral("#FFFFFF")));
        QCOMPARE(row.borderAlpha(), 0.0);
    }

    void theCrossFlagIsClassWide()
    {
        IngredientsListsItemRenderer a, b;
        InstructionListItemRenderer step;
        // b is not the row that gets tapped, yet it must emit the change signal once, or bindings
        // on the other rows would go stale.
        QSignalSpy seen(&b, &LineItemRenderer::isDeleteChanged);
        a.crossImage_clickHandler();
        QVERIFY(IngredientsListsItemRenderer::isDelete());
        QVERIFY(b.deleteFlag());
        QCOMPARE(seen.count(), 1);
        QVERIFY(!InstructionListItemRenderer::isDelete());
        QVERIFY(!step.deleteFlag());
        // Rows never clear it; the owning screen does.
        a.content_focusOutHandler();
        IngredientsListsItemRenderer later;
        QVERIFY(later.deleteFlag());
        IngredientsListsItemRenderer::setIsDelete(false);
        QVERIFY(!a.deleteFlag());
    }

    // The layout: a tap on the cross sets the flag before the list hears the tap.
    void aCrossTapInAList()
    {
        // Turns warnings, such as a QML binding error, into test failures.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import MyKuvero
ListView {
    id: list
    signal rowTapped(int index, bool crossFlag)
    width: 320; height: 400
    delegate: InstructionListItemRenderer {
        item: modelData
        onTapped: list.rowTapped(index, logic.isDelete)
    }
})", QUrl(QStringLiteral("qrc:/test/Rows.qml")));
        // Declared before root so that it is destroyed after it; the ListView's model stays valid
        // for as long as the list exists.
        ObservableList steps;
        for (const char *text : {"Rebus air", "Masukkan mi"}) {
            auto *step = new InstructionVO;
            step->setInstructionName(QString::fromUtf8(text));
            steps.append(step);
        }
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&steps)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(320, 400);
        auto *list = qobject_cast<QQuickItem *>(root.get());
        // This sets only the visual parent. Ownership stays with the unique_ptr.
        list->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // rowTapped is declared in QML and has no C++ member to point at, hence the string form of
        // the signal.
        QSignalSpy taps(root.get(), SIGNAL(rowTapped(int, bool)));

        QQuickItem *label = findItem(list, QStringLiteral("styleNameLabel"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Rebus air"));
        QCOMPARE(list->property("contentItem").value<QQuickItem *>()->childItems().first()->height(), 40.0);

        QTest::mouseClick(&window, Qt::LeftButton, {}, label->mapToScene(QPointF(5, 5)).toPoint());
        QCOMPARE(taps.count(), 1);
        QCOMPARE(taps.last().at(1).toBool(), false);

        QQuickItem *cross = findItem(list, QStringLiteral("crossImage"));
        QVERIFY(cross);
        QTest::mouseClick(&window, Qt::LeftButton, {}, cross->mapToScene(QPointF(cross->width() / 2, cross->height() / 2)).toPoint());
        // The cross tap must reach the row's tapped signal exactly once, taking the count from 1
        // to 2, with the flag already raised.
        QCOMPARE(taps.count(), 2);
        QCOMPARE(taps.last().at(1).toBool(), true);
        QVERIFY(InstructionListItemRenderer::isDelete());
        QVERIFY(!IngredientsListsItemRenderer::isDelete());
    }
};

QTEST_MAIN(LineRowsTest)
#include "tst_linerows.moc"
