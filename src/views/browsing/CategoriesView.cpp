/*
 * Shows the model's category list; back goes through popToFirst.
 */
#include "views/browsing/CategoriesView.h"

CategoriesView::CategoriesView(QObject *parent)
    : View(parent)
{
}

void CategoriesView::categoriesViewBackButton_clickHandler()
{
    popToFirst();
}
