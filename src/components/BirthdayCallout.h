#pragma once

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class KuveroModelLocator;

// A call-out anchored to the date-of-birth control; its one content is the
// date spinner `ds` (BirthdayCallout.qml, built on Tumbler).
class BirthdayCallout : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BirthdayCalloutLogic)
    QML_UNCREATABLE("the registration screen owns it")
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(QDate ds READ ds WRITE setDs NOTIFY dsChanged)

public:
    explicit BirthdayCallout(QObject *parent = nullptr);

    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    QDate ds() const { return m_ds; }
    void setDs(const QDate &date);
    Q_INVOKABLE void openCallout() { setOpen(true); }
    Q_INVOKABLE void closeCallout() { setOpen(false); }

signals:
    void openChanged();
    void dsChanged();
    void closed();

private:
    KuveroModelLocator *kuveroModelLocator;
    bool m_open = false;
    QDate m_ds = QDate(1990, 1, 1);
};
