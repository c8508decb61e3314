/*
 * Holds one scale factor that turns 160-dpi units into device units. On phones and tablets
 * adaptToScreen() picks the density class nearest the primary screen's dpi and divides it by 160.
 */
#include "app/Density.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QScreen>
#include <cmath>

Density *Density::instance()
{
    static auto *density = new Density;
    return density;
}

Density *Density::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void Density::setScale(qreal scale)
{
    if (qFuzzyCompare(m_scale, scale))
        return;
    m_scale = scale;
    emit scaleChanged();
}

// The nearest class wins and a tie keeps the smaller: 420 gives 480, so the scale becomes 3, and
// 140 gives 120.
int Density::densityClass(qreal dpi)
{
    static const int classes[] = {120, 160, 240, 320, 480, 640};
    int best = kAuthoredDpi;
    qreal bestDistance = 1e9;
    for (int c : classes) {
        const qreal distance = std::abs(dpi - c);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = c;
        }
    }
    return best;
}

void Density::adaptToScreen()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setScale(densityClass(screen->physicalDotsPerInch()) / qreal(kAuthoredDpi));
#else
    setScale(1.0);
#endif
}
