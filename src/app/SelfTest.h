#pragma once

#include <QString>
#include <QtGlobal>

class QQmlApplicationEngine;
class QMessageLogContext;
class ViewStack;

// `mykuvero --self-test`: with the whole UI loaded offscreen, pushes and pops
// every screen of the registry, and fails on any QML warning or error or on
// a screen whose layout does not show.
namespace SelfTest {
void install(); // before the engine exists: starts counting problems
// With a screenshot folder, saves a PNG of every screen there.
int run(QQmlApplicationEngine &engine, ViewStack &stack, const QString &screenshotDir = QString());

// A warning or error from a layout. A picture from the service that cannot
// be fetched is not one: it shows its fallback, and the service may be away.
bool isLayoutProblem(QtMsgType type, const QMessageLogContext &context, const QString &message);
} // namespace SelfTest
