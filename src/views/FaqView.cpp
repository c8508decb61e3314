/*
 * Leads from the FAQ back to the first view or on to EmailSupportView.
 */
#include "views/FaqView.h"

FaqView::FaqView(QObject *parent)
    : View(parent)
{
}

void FaqView::faqViewBackButton_clickHandler()
{
    viewStack()->popToFirstView();
}

void FaqView::supportLink_clickHandler()
{
    viewStack()->pushView(QStringLiteral("EmailSupportView"));
}
