#pragma once

#include <QString>
#include <QUrl>

class View;

// The screen kinds the stack can make: how to make one, whether it stays
// alive while covered, and its layout. The stack knows screens only through
// this table; the screens themselves fill it (views/Screens.cpp).
namespace ScreenRegistry {
struct Screen
{
    const char *kind;
    View *(*make)();
    bool keptAlive;
    // The layout's path inside the QML module; none for a screen drawn
    // by nothing (a test's probe).
    const char *layout = nullptr;
};

const Screen *find(const QString &kind);
// Adds a kind; one already known keeps its first entry.
void add(const Screen &screen);
bool keptAlive(const QString &kind);
QUrl layout(const QString &kind);
} // namespace ScreenRegistry
