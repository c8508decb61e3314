/*
 * Builds the home screen by passing its parent on to View.
 */
#include "views/NewHomeView.h"

NewHomeView::NewHomeView(QObject *parent)
    : View(parent)
{
}
