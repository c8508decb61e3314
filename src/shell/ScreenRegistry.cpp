/*
 * Keeps the screen kinds in one list for the whole process, searched in order by exact,
 * case-sensitive name for both the kept-alive flag and the layout's address.
 */
#include "shell/ScreenRegistry.h"

#include <QList>

namespace {
QList<ScreenRegistry::Screen> &screens()
{
    static QList<ScreenRegistry::Screen> table;
    return table;
}
} // namespace

// The result points into the list, so a later add() may invalidate it; use it at once.
const ScreenRegistry::Screen *ScreenRegistry::find(const QString &kind)
{
    for (const Screen &screen : screens()) {
        if (kind == QLatin1String(screen.kind))
            return &screen;
    }
    return nullptr;
}

void ScreenRegistry::add(const Screen &screen)
{
    if (!find(QLatin1String(screen.kind)))
        screens().append(screen);
}

bool ScreenRegistry::keptAlive(const QString &kind)
{
    const Screen *screen = find(kind);
    return screen && screen->keptAlive;
}

QUrl ScreenRegistry::layout(const QString &kind)
{
    const Screen *screen = find(kind);
    if (!screen || !screen->layout)
        return {};
    return QUrl(QStringLiteral("qrc:/qt/qml/MyKuvero/") + QLatin1String(screen->layout));
}
