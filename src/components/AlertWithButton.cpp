#include "components/AlertWithButton.h"

#include "model/KuveroModelLocator.h"
#include "platform/ViewStack.h"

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
    // TODO(authoring): refuse when the record is not the signed-in user's.
    auto *recipe = kuveroModelLocator->kuveresArray()->objectAt<KuveroesVO>(kuveroModelLocator->userRecipesArrayIndex());
    if (!recipe)
        return;
    deleteRecipeService->send(QStringLiteral("delete_recipe"), {{QStringLiteral("id"), QString::number(recipe->kuveroId())}});
}

void AlertWithButton::btNo_clickHandler()
{
    close();
}

void AlertWithButton::deleteRecipeService_resultHandler(const Reply &)
{
    setNavigator(kuveroModelLocator->myNav());
    close();
    if (m_navigator)
        m_navigator->popView();
}

void AlertWithButton::deleteRecipeService_faultHandler()
{
    (new AlertPopUp)->show(tr("Error sending request, Please check your internet connection"));
}
