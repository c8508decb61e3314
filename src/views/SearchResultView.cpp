/*
 * Only forwards the parent; the search result screen relies on View.
 */
#include "views/SearchResultView.h"

SearchResultView::SearchResultView(QObject *parent)
    : View(parent)
{
}
