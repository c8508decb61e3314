#include "views/browsing/RecipesByUserView.h"

#include "components/AlertPopUp.h"
#include "service/RecordMapping.h"

RecipesByUserView::RecipesByUserView(QObject *parent)
    : View(parent)
    , getLatestKuveroesService(new ServiceRequest(this))
{
    connect(getLatestKuveroesService, &ServiceRequest::result, this,
            &RecipesByUserView::getLatestKuveroesService_resultHandler);
    connect(getLatestKuveroesService, &ServiceRequest::fault, this,
            &RecipesByUserView::getLatestKuveroesService_faultHandler);
    connect(kuveroModelLocator, &KuveroModelLocator::kuveresArrayChanged, this, &RecipesByUserView::recipesChanged);
}

void RecipesByUserView::creationComplete()
{
    const QString author = kuveroModelLocator->recipeAuthor();
    m_titleLabel = tr("Recipes By ") + author;
    emit titleLabelChanged();
    showBusy();
    m_list = new ObservableList;
    kuveroModelLocator->setKuveresArray(m_list);
    getLatestKuveroesService->send(QStringLiteral("user_recipes"), {{QStringLiteral("name"), author}});
}

void RecipesByUserView::viewActivate()
{
    // On top again: no recipe screen above holds a copy any more.
    for (const QPointer<KuveroesVO> &copy : std::as_const(m_handedOut)) {
        if (copy)
            copy->deleteLater();
    }
    m_handedOut.clear();
}

void RecipesByUserView::getLatestKuveroesService_resultHandler(const Reply &reply)
{
    // The list may have been replaced meanwhile (another author's screen,
    // the signed-in user's own recipes): then this reply is not wanted.
    if (!reply.isEmpty() && m_list && kuveroModelLocator->kuveresArray() == m_list)
        RecordMapping::appendRecipes(reply, m_list, RecordMapping::CreatedOn::Hyphen);
    hideBusy();
}

void RecipesByUserView::getLatestKuveroesService_faultHandler()
{
    if (isOnTop())
        (new AlertPopUp)->show(tr("Error Retrieving Data! Please check your internet connection"));
    hideBusy();
}

void RecipesByUserView::list_clickHandler(int index)
{
    listTap([&] {
        auto *record = recipes()->objectAt<KuveroesVO>(index);
        if (!record) {
            (new AlertPopUp)->show(tr("Please Select a Recipe!"));
            return;
        }
        // A copy, so that a later refill of the shared list cannot change
        // the recipe on show; this screen stays below the recipe screen and
        // frees the copy once it is on top again.
        KuveroesVO *shown = record->clone(this);
        m_handedOut.append(shown);
        push(QStringLiteral("LatestRecipeDetailView"), QVariant::fromValue<QObject *>(shown));
    });
}

void RecipesByUserView::latestKuveroPageBackButton_clickHandler()
{
    pop();
}
