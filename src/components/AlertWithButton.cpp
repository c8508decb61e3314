#include "components/AlertWithButton.h"

#include "model/KuveroModelLocator.h"
#include "shell/ViewStack.h"
#include "model/OwnRecipe.h"

AlertWithButton::AlertWithButton(QObject *parent)
    : AlertPopUp(parent)
    , kuveroModelLocator(KuveroModelLocator::getInstance())
    , deleteRecipeService(new ServiceRequest(this))
{
    connect(deleteRecipeService, &ServiceRequest::result, this, &AlertWithButton::deleteRecipeService_resultHandler);
    connect(deleteRecipeService, &ServiceRequest::fault, this, &AlertWithButton::deleteRecipeService_faultHandler);
}

void AlertWithButton::show()
{
    ViewStack *stack = ViewStack::application();
    m_activeView = stack ? stack->activeView() : nullptr;
    center();
    open();
}

void AlertWithButton::center()
{
    place(0.4, 0.2, 0);
}

void AlertWithButton::btYes_clickHandler()
{
    // Only ever the signed-in user's own recipe: the list may hold another
    // author's recipes by now.
    KuveroesVO *recipe = OwnRecipe::current(kuveroModelLocator);
    if (!recipe) {
        (new AlertPopUp)->show(OwnRecipe::refusal());
        close();
        return;
    }
    deleteRecipeService->send(QStringLiteral("delete_recipe"), {{QStringLiteral("id"), QString::number(recipe->kuveroId())}});
}

void AlertWithButton::btNo_clickHandler()
{
    close();
}

void AlertWithButton::deleteRecipeService_resultHandler(const Reply &)
{
    // Yes pressed twice: the first reply has done it all.
    if (!isOpen())
        return;
    setNavigator(kuveroModelLocator->myNav() ? kuveroModelLocator->myNav() : ViewStack::application());
    close();
    popScreen();
}

void AlertWithButton::deleteRecipeService_faultHandler()
{
    if (!isOpen())
        return;
    // Gone already (deleted from another device, or by an earlier try whose
    // answer was lost): that is what was asked for.
    if (deleteRecipeService->faultStatus() == 404) {
        deleteRecipeService_resultHandler(Reply());
        return;
    }
    (new AlertPopUp)->show(tr("Error sending request, Please check your internet connection"));
}
