#pragma once

#include <QStringList>

// Every screen of the app, by kind. Adding a screen is one line in
// Screens.cpp.
namespace Screens {
// Makes every kind known to the view stack; the application object does
// this once, before the first push.
void registerAll();
// The kinds in the table's order, home first.
QStringList kinds();
} // namespace Screens
