/*
 * Holds the chosen date of birth and the open state, limits what the date wheels offer, and works
 * out where the call-out goes. Dates pass through bounded(), so the stored one stays between the
 * two ends. The latest date is read once, when the object is made. The placing uses no object
 * state and works on rectangles and sizes alone.
 */
#include "components/BirthdayCallout.h"

#include "model/KuveroModelLocator.h"

BirthdayCallout::BirthdayCallout(QObject *parent)
    : QObject(parent)
    , kuveroModelLocator(KuveroModelLocator::getInstance())
{
}

void BirthdayCallout::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    emit openChanged();
    if (!open)
        emit closed();
}

void BirthdayCallout::setDs(const QDate &date)
{
    if (!date.isValid())
        return;
    // Bounded before the comparison, so a date beyond an end that is already chosen emits nothing.
    const QDate inside = bounded(date);
    if (m_ds == inside)
        return;
    m_ds = inside;
    emit dsChanged();
}

int BirthdayCallout::daysInMonth(int year, int month)
{
    const QDate first(year, month, 1);
    // A month that does not exist gives 31, so the wheel still has days to show.
    return first.isValid() ? first.daysInMonth() : 31;
}

int BirthdayCallout::monthsIn(int year) const
{
    return year >= m_maximumDate.year() ? m_maximumDate.month() : 12;
}

int BirthdayCallout::daysIn(int year, int month) const
{
    const int days = daysInMonth(year, month);
    // With 10 May as the latest date, May offers 10 days and April of that year all 30.
    if (year > m_maximumDate.year() || (year == m_maximumDate.year() && month >= m_maximumDate.month()))
        return qMin(days, m_maximumDate.day());
    return days;
}

namespace {
// Between the call-out and its field, and between the call-out and the
// window's edge (units).
constexpr qreal kGap = 4;
} // namespace

BirthdayCallout::Placement BirthdayCallout::place(const QRectF &field, const QSizeF &callout, const QSizeF &window)
{
    const auto within = [](qreal wanted, qreal size, qreal room) {
        // Too large for a gap on both sides, it is centred instead; this also keeps the lower
        // bound of qBound() below the upper. In a room of 320, a size of 200 wanted at -80 lands
        // at 4, while a size of 316 lands at 2.
        if (size + 2 * kGap >= room)
            return (room - size) / 2;
        return qBound(kGap, wanted, room - size - kGap);
    };
    const qreal x = within(field.center().x() - callout.width() / 2, callout.width(), window.width());
    // A side fits when the whole call-out lies in the window there (a field
    // scrolled out of the window fits on neither side).
    const auto fits = [&](qreal y) { return y >= kGap && y + callout.height() <= window.height() - kGap; };
    const qreal below = field.bottom() + kGap;
    if (fits(below))
        return {QPointF(x, below), Side::Below};
    // In a window 480 high, a call-out of 200 for a field from 300 to 340 would end at 544 below,
    // so it goes above, at 96.
    const qreal above = field.top() - kGap - callout.height();
    if (fits(above))
        return {QPointF(x, above), Side::Above};
    return {QPointF(x, within((window.height() - callout.height()) / 2, callout.height(), window.height())),
            Side::Centred};
}

QVariantMap BirthdayCallout::placement(const QRectF &field, const QSizeF &callout, const QSizeF &window)
{
    const Placement placed = place(field, callout, window);
    // In the order of Side, whose value is the index; a new side needs its name at the same place.
    static const char *const sides[] = {"below", "above", "centred"};
    return {{QStringLiteral("x"), placed.position.x()},
            {QStringLiteral("y"), placed.position.y()},
            {QStringLiteral("side"), QLatin1String(sides[int(placed.side)])}};
}
