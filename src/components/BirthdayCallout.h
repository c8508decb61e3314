#pragma once

#include <QDate>
#include <QObject>
#include <QRectF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class KuveroModelLocator;

// A call-out anchored to the date-of-birth control; its one content is the
// date spinner `ds` (BirthdayCallout.qml: day, month and year Tumblers).
// The spinner picks a date of birth: from 1 January 1920 to today, first
// showing 1 January 1990.
class BirthdayCallout : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BirthdayCalloutLogic)
    QML_UNCREATABLE("the registration screen owns it")
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(QDate ds READ ds WRITE setDs NOTIFY dsChanged)
    Q_PROPERTY(QDate minimumDate READ minimumDate CONSTANT)
    Q_PROPERTY(QDate maximumDate READ maximumDate CONSTANT)

public:
    explicit BirthdayCallout(QObject *parent = nullptr);

    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    QDate ds() const { return m_ds; }
    // A date outside the range is moved to its nearer end; an invalid one is ignored.
    void setDs(const QDate &date);
    QDate minimumDate() const { return m_minimumDate; }
    QDate maximumDate() const { return m_maximumDate; }
    // Where the call-out opens: below its field when it fits there, else
    // above it, else centred in the window (no arrow then); always within the
    // window's width. All in units, in the window's frame.
    enum class Side { Below, Above, Centred };
    struct Placement
    {
        QPointF position;
        Side side;
    };
    static Placement place(const QRectF &field, const QSizeF &callout, const QSizeF &window);
    // For the layout: {x, y, side: "below" | "above" | "centred"}.
    Q_INVOKABLE static QVariantMap placement(const QRectF &field, const QSizeF &callout, const QSizeF &window);

    // The days of a month, for the day wheel (month 1 to 12).
    Q_INVOKABLE static int daysInMonth(int year, int month);
    // What the wheels offer: no month or day after today (the year of today
    // has only its months so far, this month only its days so far).
    Q_INVOKABLE int monthsIn(int year) const;
    Q_INVOKABLE int daysIn(int year, int month) const;
    // The date the wheels may show: `date` brought inside the range.
    QDate bounded(const QDate &date) const { return qBound(m_minimumDate, date, m_maximumDate); }
    Q_INVOKABLE void openCallout() { setOpen(true); }
    Q_INVOKABLE void closeCallout() { setOpen(false); }

signals:
    void openChanged();
    void dsChanged();
    void closed();

private:
    KuveroModelLocator *kuveroModelLocator;
    bool m_open = false;
    QDate m_minimumDate = QDate(1920, 1, 1);
    QDate m_maximumDate = QDate::currentDate();
    QDate m_ds = QDate(1990, 1, 1);
};
