/*
 * Builds the glossary screen by passing its parent on to View.
 */
#include "views/GlossaryView.h"

GlossaryView::GlossaryView(QObject *parent)
    : View(parent)
{
}
