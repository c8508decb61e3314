/*
 * Grabs the window into an image held here and paints it stretched over the item's bounds, until
 * the next capture or clear.
 */
#include "app/ScreenSnapshot.h"

#include <QPainter>
#include <QQuickWindow>

ScreenSnapshot::ScreenSnapshot(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void ScreenSnapshot::capture()
{
    QQuickWindow *w = window();
    // A window that is not exposed drops the earlier picture, so no stale one stays.
    if (!w || !w->isExposed()) {
        clear();
        return;
    }
    m_picture = w->grabWindow();
    update();
    emit pictureChanged();
}

void ScreenSnapshot::clear()
{
    if (m_picture.isNull())
        return;
    m_picture = QImage();
    update();
    emit pictureChanged();
}

void ScreenSnapshot::paint(QPainter *painter)
{
    if (!m_picture.isNull())
        painter->drawImage(boundingRect(), m_picture);
}
