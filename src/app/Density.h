#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Layouts are written in 160-dpi units; this is the one place that scales
// them to the device: 1 on a desktop screen, the density class over 160 on a
// phone or tablet.
class Density : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged)

public:
    static constexpr int kAuthoredDpi = 160;

    static Density *instance();
    static Density *create(QQmlEngine *, QJSEngine *);

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    Q_INVOKABLE qreal dp(qreal units) const { return units * m_scale; }

    // The density class nearest to a physical dpi (120, 160, 240, 320, 480, 640).
    static int densityClass(qreal dpi);
    // Reads the primary screen: desktop screens count as 160.
    void adaptToScreen();

signals:
    void scaleChanged();

private:
    Density() = default; // QML takes the one instance through create()
    qreal m_scale = 1.0;
};
