/*
 * Steps through the grapheme boundaries of a text and counts them; empty text gives 0.
 */
#include "components/TextLength.h"

#include <QTextBoundaryFinder>

int TextLength::characters(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}
