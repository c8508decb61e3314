#pragma once

class QQmlApplicationEngine;
class ViewStack;

// `mykuvero --self-test`: pushes and pops every screen of the registry with
// the whole UI loaded, and fails on any QML warning or error.
namespace SelfTest {
void install(); // before the engine exists: starts counting warnings
int run(QQmlApplicationEngine &engine, ViewStack &stack);
} // namespace SelfTest
