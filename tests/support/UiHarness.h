#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <functional>

#include "AppHarness.h"

// AppHarness with the whole UI loaded (offscreen): the presenter draws the
// stack, so a test can find controls by objectName, look at what they show,
// and save screenshots. Counts QML warnings (a picture from the service that
// cannot be fetched is not one); a test can require none.
class UiHarness : public AppHarness
{
public:
    explicit UiHarness(QSize size = QSize(360, 640));
    ~UiHarness();

    QQuickWindow *window() const { return m_window; }
    void resize(QSize size);

    // The visible item with this objectName on the active screen (or on an
    // open pop-up); nullptr when there is none.
    QQuickItem *find(const QString &objectName) const;
    QString textOf(const QString &objectName) const; // its "text" property
    // Every visible item in the window with this objectName, in tree order.
    QList<QQuickItem *> findAll(const QString &objectName) const;
    // The made row `index` of the list view found by that objectName;
    // nullptr when there is no such list or row.
    QQuickItem *itemAt(const QString &listName, int index) const;
    // The item's centre in the window, in whole pixels as a click takes it.
    static QPoint centreOf(const QQuickItem *item);
    // Every visible item from `root` down that `match` takes, in tree order;
    // a hidden item's children are not looked at.
    static QList<QQuickItem *> findAll(QQuickItem *root, const std::function<bool(QQuickItem *)> &match);

    // Saves <build>/screenshots/<group>/<name>.png and returns the path.
    QString shot(const QString &group, const QString &name, int renderMs = 150);

    // Lets bindings, loaders and pictures settle.
    void render(int ms = 150);

    QStringList qmlWarnings() const;

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};
