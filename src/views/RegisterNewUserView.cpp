/*
 * Hands the parent to View; the registration screen has no logic here.
 */
#include "views/RegisterNewUserView.h"

RegisterNewUserView::RegisterNewUserView(QObject *parent)
    : View(parent)
{
}
