/*
 * Shows the model's latest recipes; a tap within the list's range stores the row index in the
 * model, then pushes the detail page.
 */
#include "views/browsing/LatestKuveroView.h"

#include "components/AlertPopUp.h"

LatestKuveroView::LatestKuveroView(QObject *parent)
    : View(parent)
{
    // recipes() reads the model on each call, so passing this signal on is enough to make the page
    // pick up a changed array.
    connect(kuveroModelLocator, &KuveroModelLocator::latestKuveresArrayChanged, this,
            &LatestKuveroView::recipesChanged);
}

void LatestKuveroView::list_clickHandler(int index)
{
    listTap([&] {
        // A tap that selects no row opens nothing, as on the catalogue.
        if (index < 0 || index >= recipes()->count()) {
            (new AlertPopUp)->show(tr("Please Select a Recipe!"));
            return;
        }
        kuveroModelLocator->setLatestKuvereArrayIndex(index);
        push(QStringLiteral("LatestRecipeDetailView"));
    });
}

void LatestKuveroView::latestKuveroPageBackButton_clickHandler()
{
    pop();
}
