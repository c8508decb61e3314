#include "views/GlossaryDetailView.h"

GlossaryDetailView::GlossaryDetailView(QObject *parent)
    : View(parent)
{
}
