#include "views/FaqView.h"

FaqView::FaqView(QObject *parent)
    : View(parent)
{
}
