#pragma once

#include <QString>

class KuveroModelLocator;
class ViewStack;

// The author name inside a recipe row: opens that author's recipes and marks
// the tap as taken, so the list the row sits in does not also open the recipe
// (see View::listTap, which the list's tap handler runs right after).
namespace AuthorLink {
void open(KuveroModelLocator *locator, ViewStack *stack, const QString &author);
}
