/*
 * Turns a line's sending state into the text the screen shows, and signals when state or note
 * changes.
 */
#include "vo/LineVO.h"

QString LineVO::sendState() const
{
    // Leaving out a default label lets the compiler warn when a new Send value is not handled.
    switch (m_send) {
    case Send::Stored:
        break;
    case Send::Sending:
    // Both show alike, so a move from Sending to Checking signals although the text stays
    // "sending".
    case Send::Checking:
        return QStringLiteral("sending");
    case Send::Failed:
        return QStringLiteral("failed");
    case Send::Refused:
        return QStringLiteral("refused");
    }
    return QString();
}

void LineVO::setSend(Send send, const QString &note)
{
    // The note counts too: a second refusal in other words still signals. Calling without a note
    // clears the old one.
    if (m_send == send && m_sendNote == note)
        return;
    m_send = send;
    m_sendNote = note;
    emit sendStateChanged();
}
