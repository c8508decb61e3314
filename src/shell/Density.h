#pragma once

#include <QObject>
#include <QRect>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Layouts are written in 160-dpi units; this is the one place that scales
// them to the device: 1 on a desktop screen; on a phone or tablet, the
// density class over 160 less what Qt's device pixel ratio already scales,
// so a unit is scaled once. It also holds the few numbers the layouts share
// (all in units): where the wide layout takes over, how many cards a row
// holds, and the readable width of forms.
class Density : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(qreal readableWidth READ readableWidth CONSTANT)

public:
    static constexpr int kAuthoredDpi = 160;
    // From this window width on, screens take their wide arrangement.
    static constexpr qreal kWideFrom = 840;
    // Forms and line pages are no wider than this in the wide arrangement.
    static constexpr qreal kReadableWidth = 640;

    static Density *instance();
    static Density *create(QQmlEngine *, QJSEngine *);

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    Q_INVOKABLE qreal dp(qreal units) const { return units * m_scale; }

    qreal readableWidth() const { return kReadableWidth; }
    Q_INVOKABLE static bool isWide(qreal widthUnits) { return widthUnits >= kWideFrom; }
    // Cards of at least `cardUnits` across a row `widthUnits` wide: one below
    // the wide breakpoint, at least two from it on.
    Q_INVOKABLE static int columns(qreal widthUnits, qreal cardUnits);
    // A paging bar puts its page strip beside its buttons from this window
    // width on, or on a window shorter than the second number.
    static constexpr qreal kPagingOneRowFrom = 560;
    static constexpr qreal kPagingOneRowBelowHeight = 400;
    Q_INVOKABLE static bool pagingInOneRow(qreal widthUnits, qreal heightUnits)
    {
        return widthUnits >= kPagingOneRowFrom || heightUnits < kPagingOneRowBelowHeight;
    }

    // The density class nearest to a physical dpi (120, 160, 240, 320, 480, 640).
    static int densityClass(qreal dpi);
    // The scale for a screen of that physical dpi whose logical pixels Qt
    // already multiplies by `devicePixelRatio`.
    static qreal scaleFor(qreal physicalDpi, qreal devicePixelRatio);
    // The window's part from `topUnits` down to its bottom edge, in window
    // pixels, for a window of `screenUnits`.
    QRect pixelsBelow(qreal topUnits, const QSizeF &screenUnits) const;
    // Reads the primary screen: desktop screens count as 160.
    void adaptToScreen();

signals:
    void scaleChanged();

private:
    Density() = default; // QML takes the one instance through create()
    qreal m_scale = 1.0;
};
