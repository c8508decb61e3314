/*
 * Holds the one scale that turns layout units into pixels, shared by C++ and QML. adaptToScreen()
 * passes the primary screen's dpi through scaleFor() to setScale(), which signals only a real
 * change.
 */
#include "shell/Density.h"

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
    // Without this the QML engine could delete an instance that C++ still uses.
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

int Density::densityClass(qreal dpi)
{
    static const int classes[] = {120, 160, 240, 320, 480, 640};
    int best = kAuthoredDpi;
    qreal bestDistance = 1e9;
    for (int c : classes) {
        const qreal distance = std::abs(dpi - c);
        // Strictly less, so a tie keeps the lower class: 200 dpi gives 160, not 240.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = c;
        }
    }
    return best;
}

qreal Density::scaleFor(qreal physicalDpi, qreal devicePixelRatio)
{
    // For example, 420 dpi falls in class 480, hence 3; with a pixel ratio of 2 the scale is 1.5.
    const qreal classScale = densityClass(physicalDpi) / qreal(kAuthoredDpi);
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Never below the 120-dpi class: a unit stays a finger's fraction.
    return qMax(qreal(0.75), classScale / ratio);
}

int Density::columns(qreal widthUnits, qreal cardUnits)
{
    if (!isWide(widthUnits) || cardUnits <= 0)
        return 1;
    return qMax(2, int(widthUnits / cardUnits));
}

QRect Density::pixelsBelow(qreal topUnits, const QSizeF &screenUnits) const
{
    const int top = qRound(topUnits * m_scale);
    const int width = qRound(screenUnits.width() * m_scale);
    const int height = qRound(screenUnits.height() * m_scale);
    // A top beyond the bottom edge gives height 0, not a negative one.
    return QRect(0, top, width, qMax(0, height - top));
}

void Density::adaptToScreen()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setScale(scaleFor(screen->physicalDotsPerInch(), screen->devicePixelRatio()));
#else
    setScale(1.0);
#endif
}
