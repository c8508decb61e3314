/*
 * Builds the ListOfKuveroDetailView screen, adding nothing to what View sets up.
 */
#include "views/ListOfKuveroDetailView.h"

ListOfKuveroDetailView::ListOfKuveroDetailView(QObject *parent)
    : View(parent)
{
}
