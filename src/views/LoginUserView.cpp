/*
 * Builds the LoginUserView screen and hands its parent to View.
 */
#include "views/LoginUserView.h"

LoginUserView::LoginUserView(QObject *parent)
    : View(parent)
{
}
