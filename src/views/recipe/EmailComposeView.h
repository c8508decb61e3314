#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include "components/TextInputHint.h"
#include "shell/View.h"

// A screen that hands a message to the device's mail program: recipient,
// subject and message fields, a send button and a back button that pops.
class EmailComposeView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EmailComposeViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(TextInputHint *recipientTi READ recipientTi CONSTANT)
    Q_PROPERTY(TextInputHint *subjectTi READ subjectTi CONSTANT)
    Q_PROPERTY(TextInputHint *messageTa READ messageTa CONSTANT)

public:
    TextInputHint *recipientTi() const { return m_recipientTi; }
    TextInputHint *subjectTi() const { return m_subjectTi; }
    TextInputHint *messageTa() const { return m_messageTa; }

    Q_INVOKABLE void sendEmailButton_clickHandler();
    Q_INVOKABLE void faqViewBackButton_clickHandler();

    // "mailto:" with the recipient, then the subject and body query keys.
    // Everything a mail program could read as a delimiter ("?", "&", "#",
    // "%", blanks, line breaks) is percent-encoded, line breaks as %0D%0A,
    // so no text can add a header or end a field early. In the recipient a
    // line break separates two recipients and never reaches the address.
    static QByteArray mailtoAddress(const QString &recipient, const QString &subject, const QString &body);

protected:
    explicit EmailComposeView(QObject *parent = nullptr);

private:
    TextInputHint *m_recipientTi;
    TextInputHint *m_subjectTi;
    TextInputHint *m_messageTa;
    // The last hand-off: a double tap on send opens the mail program once.
    QByteArray m_lastAddress;
    QElapsedTimer m_lastSent;
};
