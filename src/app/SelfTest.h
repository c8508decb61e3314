#pragma once

#include <QString>

class QQmlApplicationEngine;
class ViewStack;

// `mykuvero --self-test`: pushes and pops every screen of the registry with
// the whole UI loaded, and fails on any QML warning or error.
namespace SelfTest {
void install(); // before the engine exists: starts counting warnings
// With a screenshot folder, saves a PNG of every screen there.
int run(QQmlApplicationEngine &engine, ViewStack &stack, const QString &screenshotDir = QString());
} // namespace SelfTest
