/*
 * Stores the tapped catalogue row in the model and pushes its detail page.
 */
#include "views/browsing/ListOfRecipesView.h"

#include "components/AlertPopUp.h"

ListOfRecipesView::ListOfRecipesView(QObject *parent)
    : PagedRecipeView(RecipePages::Catalogue, parent)
{
}

void ListOfRecipesView::listOfKuveroPageBackButton_clickHandler()
{
    popToFirst();
}

void ListOfRecipesView::openRecipe(int index)
{
    // Stored before the check, so a tap on no row leaves -1 in the model.
    kuveroModelLocator->setIndexListOfKuvero(index);
    if (index == -1) {
        (new AlertPopUp)->show(tr("Please Select a Recipe!"));
        return;
    }
    push(QStringLiteral("ListOfKuveroDetailView"));
}
