#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What an ingredient line and an instruction step share: where the line
// stands with the service while the user sees it. A line typed on a line page
// shows at once, "sending" until the service answers; it stays "failed" when
// the answer did not come (it may or may not be stored), "refused" when the
// service said no in words (`sendNote`), and "" once the service holds it.
class LineVO : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Checking: a failed line being looked for at the service before it is
    // sent again; it shows as sending.
    enum class Send { Stored, Sending, Checking, Failed, Refused };

    Send send() const { return m_send; }
    QString sendState() const;
    QString sendNote() const { return m_sendNote; }
    void setSend(Send send, const QString &note = QString());

    // The line's id at the service (0 until it is stored) and its text.
    virtual int lineId() const = 0;
    virtual void setLineId(int id) = 0;
    virtual QString lineName() const = 0;
    virtual void setLineName(const QString &name) = 0;

signals:
    void sendStateChanged();

protected:
    using QObject::QObject;

private:
    Send m_send = Send::Stored;
    QString m_sendNote;
};
