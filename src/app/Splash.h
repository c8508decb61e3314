#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The splash picture stays at least minimumMs, scaled to cover the window.
class Splash : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int minimumMs READ minimumMs CONSTANT)

public:
    static Splash *instance();
    static Splash *create(QQmlEngine *, QJSEngine *);
    int minimumMs() const { return m_minimumMs; }
    void setMinimumMs(int ms) { m_minimumMs = ms; }

private:
    Splash() = default; // QML takes the one instance through create()
    int m_minimumMs = 5000;
};
