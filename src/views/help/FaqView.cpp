/*
 * Handles the two exits of the FAQ screen: home, or on to the support e-mail.
 */
#include "views/help/FaqView.h"

FaqView::FaqView(QObject *parent)
    : View(parent)
{
}

void FaqView::faqViewBackButton_clickHandler()
{
    popToFirst();
}

void FaqView::supportLink_clickHandler()
{
    push(QStringLiteral("EmailSupportView"));
}
