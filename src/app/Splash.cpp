/*
 * Hands C++ and QML the same object, made on first use and kept under C++ ownership.
 */
#include "app/Splash.h"

#include <QJSEngine>

Splash *Splash::instance()
{
    static auto *splash = new Splash;
    return splash;
}

Splash *Splash::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}
