/*
 * Sets RecipeDetailView up for the latest recipes through one table of member pointers and texts.
 */
#include "views/recipe/LatestRecipeDetailView.h"

namespace {
// The null entry stands where a screen may name an index setter, so Back leaves the index as it
// is.
const RecipeDetailView::Variant kVariant{
    &KuveroModelLocator::latestKuveresArray,
    &KuveroModelLocator::latestKuvereArrayIndex,
    &KuveroModelLocator::latestKuveresArrayChanged,
    &KuveroModelLocator::latestKuvereArrayIndexChanged,
    nullptr,
    QT_TRANSLATE_NOOP("RecipeDetailView", "Error Retrieving Data, Please check the Internet Connection!"),
    "",
    true,
    false,
    false,
};
} // namespace

LatestRecipeDetailView::LatestRecipeDetailView(QObject *parent)
    : RecipeDetailView(kVariant, parent)
{
}
