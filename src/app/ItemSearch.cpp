/*
 * Searches depth first, last child first; an item that is not visible ends the search of its whole
 * branch, and a match is returned before its children.
 */
#include "app/ItemSearch.h"

#include <QQuickItem>

QQuickItem *findVisibleItem(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *found = findVisibleItem(*it, name))
            return found;
    }
    return nullptr;
}
