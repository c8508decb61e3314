#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class View;

// Every screen kind: how to make it, whether it stays alive while covered,
// and its layout. Adding a screen is one line in ScreenRegistry.cpp.
namespace ScreenRegistry {
struct Screen
{
    const char *kind;
    View *(*make)();
    bool keptAlive;
};

const Screen *find(const QString &kind);
// Adds a kind beyond the built-in table (tests use it for probe screens).
// The kind must be new; the entry must outlive its use.
void add(const Screen &screen);
bool keptAlive(const QString &kind);
QUrl layout(const QString &kind);
QStringList kinds();
} // namespace ScreenRegistry
