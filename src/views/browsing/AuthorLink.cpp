/*
 * Stores the author in the model before pushing the view, and marks the tap even without a stack.
 */
#include "views/browsing/AuthorLink.h"

#include "model/KuveroModelLocator.h"
#include "shell/ViewStack.h"

void AuthorLink::open(KuveroModelLocator *locator, ViewStack *stack, const QString &author)
{
    locator->setRecipeAuthor(author);
    if (stack)
        stack->pushView(QStringLiteral("RecipesByUserView"));
    locator->setPushViewCheck(true);
}
