/*
 * Builds the categories screen by passing its parent on to View.
 */
#include "views/CategoriesView.h"

CategoriesView::CategoriesView(QObject *parent)
    : View(parent)
{
}
