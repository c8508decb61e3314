/*
 * Binds RecipeDetailView to the catalogue list and its index in the shared state object.
 */
#include "views/recipe/ListOfKuveroDetailView.h"

namespace {
// Naming the index setter makes a plain Back reset the index to -1 once the pop has succeeded.
const RecipeDetailView::Variant kVariant{
    &KuveroModelLocator::listOfKuveresArray,
    &KuveroModelLocator::indexListOfKuvero,
    &KuveroModelLocator::listOfKuveresArrayChanged,
    &KuveroModelLocator::indexListOfKuveroChanged,
    &KuveroModelLocator::setIndexListOfKuvero,
    QT_TRANSLATE_NOOP("RecipeDetailView", "Error sending request, please check your internet conectivity!"),
    "",
    true,
    false,
    false,
};
} // namespace

ListOfKuveroDetailView::ListOfKuveroDetailView(QObject *parent)
    : RecipeDetailView(kVariant, parent)
{
}
