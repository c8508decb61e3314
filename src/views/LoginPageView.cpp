/*
 * Builds the LoginPageView screen, leaving all behaviour to View.
 */
#include "views/LoginPageView.h"

LoginPageView::LoginPageView(QObject *parent)
    : View(parent)
{
}
