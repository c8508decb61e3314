/*
 * Builds the LatestKuveroView screen, leaving all behaviour to View.
 */
#include "views/LatestKuveroView.h"

LatestKuveroView::LatestKuveroView(QObject *parent)
    : View(parent)
{
}
