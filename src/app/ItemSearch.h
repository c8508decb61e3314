#pragma once

class QQuickItem;
class QString;

// The visible item of that objectName under `item`, topmost first (later
// children and higher z draw above); nullptr when there is none. What a
// user could tap by that name.
QQuickItem *findVisibleItem(QQuickItem *item, const QString &name);
