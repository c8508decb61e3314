/*
 * Sets the inherited recipient field when the screen is created and leaves composing and sending
 * to EmailComposeView.
 */
#include "views/help/EmailSupportView.h"

#include "common/MyKuveroUrlConstant.h"

EmailSupportView::EmailSupportView(QObject *parent)
    : EmailComposeView(parent)
{
}

void EmailSupportView::creationComplete()
{
    recipientTi()->setText(MyKuveroUrlConstant::supportEmail());
}
