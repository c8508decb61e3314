/*
 * Builds the EmailSupportView screen, which the FAQ's support link opens.
 */
#include "views/EmailSupportView.h"

EmailSupportView::EmailSupportView(QObject *parent)
    : View(parent)
{
}
