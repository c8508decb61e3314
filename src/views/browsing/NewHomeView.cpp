/*
 * Runs the home screen's search, its login button and the pushes to the two recipe lists. Each
 * activation restores the saved login, and the label set there is also the state
 * btLogin_clickHandler reads to choose between the login page and the user page.
 */
#include "views/browsing/NewHomeView.h"

#include "model/SavedLogin.h"
#include "platform/Platform.h"
#include "views/browsing/RecipeSearch.h"

// The search shows and hides the spinner through the first callback and uses the second to ask
// whether this view is still on top.
NewHomeView::NewHomeView(QObject *parent)
    : View(parent)
    , m_searchTI(new TextInputHint(this))
    , m_search(new RecipeSearch(
          this, [this](bool busy) { busy ? showBusy() : hideBusy(); },
          [this] { return isOnTop(); }))
    , m_btLoginLabel(signedOutLabel())
{
}

ServiceRequest *NewHomeView::searchRequest() const
{
    return m_search->request();
}

void NewHomeView::creationComplete()
{
    m_search->setViewStack(viewStack());
    // Enter from the field is passed on as key code 13, the one code the handler accepts.
    connect(m_searchTI, &TextInputHint::enterPressed, this, [this] { searchTI_keyDownHandler(13); });
}

void NewHomeView::viewActivate()
{
    restoreSavedLogin();
}

void NewHomeView::restoreSavedLogin()
{
    const std::optional<UserVO *> saved = SavedLogin::restore(Platform::settings());
    if (!saved)
        return; // the store cannot be read: leave the label as it is
    // A filled result holding a null user means no login is saved, unlike the empty result above.
    if (!*saved) {
        setBtLoginLabel(signedOutLabel());
        return;
    }
    setBtLoginLabel(signedInLabel());
    kuveroModelLocator->setCurrentUser(*saved);
}

void NewHomeView::setBtLoginLabel(const QString &label)
{
    if (m_btLoginLabel == label)
        return;
    m_btLoginLabel = label;
    emit btLoginLabelChanged();
}

void NewHomeView::searchTI_keyDownHandler(int keyCode)
{
    if (keyCode != 13)
        return;
    // Read once, so the stored search string and the text searched for are the same.
    const QString text = m_searchTI->text();
    kuveroModelLocator->setSearchString(text);
    emit searchFocusReleased();
    m_search->start(text);
}

void NewHomeView::btLogin_clickHandler()
{
    if (m_btLoginLabel == signedOutLabel())
        push(QStringLiteral("LoginPageView"));
    else
        push(QStringLiteral("LoginUserView"));
}

void NewHomeView::latestKuveroButton_clickHandler()
{
    showBusy();
    push(QStringLiteral("LatestKuveroView"));
}

void NewHomeView::allKuveroButton_clickHandler()
{
    showBusy();
    push(QStringLiteral("ListOfRecipesView"));
}
