/*
 * Configures the shared recipe screen for the search results, whose list and index it reads, with
 * lines kept as plain texts and no edit links.
 */
#include "views/recipe/SearchedRecipeDetailView.h"

namespace {
// Filled by position, so the order must follow Variant's fields; the null setter makes back leave
// the search index as it was.
const RecipeDetailView::Variant kVariant{
    &KuveroModelLocator::searchedKuveroArray,
    &KuveroModelLocator::searchRecipeArrayIndex,
    &KuveroModelLocator::searchedKuveroArrayChanged,
    &KuveroModelLocator::searchRecipeArrayIndexChanged,
    nullptr,
    QT_TRANSLATE_NOOP("RecipeDetailView", "Error Retrieving Data, Please check the Internet Connection!"),
    "",
    true,
    false,
    false,
};
} // namespace

SearchedRecipeDetailView::SearchedRecipeDetailView(QObject *parent)
    : RecipeDetailView(kVariant, parent)
{
}
