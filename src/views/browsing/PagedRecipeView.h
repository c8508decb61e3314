#pragma once

#include "service/ServiceRequest.h"
#include "views/browsing/RecipePages.h"
#include "shell/View.h"

// A screen that shows one page of a paged recipe list: the search results
// or the catalogue. The page lives in the state object; a move sets it,
// puts a new empty list in place, asks for the page, and once it has loaded
// replaces this screen by a copy that shows it (RecipePages::changeScreen).
// Only the screen on top follows the shared lists and page: a covered copy
// (the catalogue keeps every one alive) shows no rows until it is on top
// again, so a page move costs the same however many copies lie beneath.
class PagedRecipeView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the view stack")
    // Covered by the screen of a later page move: nothing pops back to it
    // (back and home leave the whole chain), so the presenter drops its
    // layout; this object, with its request, lives on.
    Q_PROPERTY(bool layoutDropped READ layoutDropped NOTIFY listsChanged)
    Q_PROPERTY(ObservableList *recipes READ recipes NOTIFY listsChanged)
    Q_PROPERTY(ObservableList *pageNumbers READ pageNumbers NOTIFY listsChanged)
    Q_PROPERTY(int pageNumber READ pageNumber NOTIFY pagingChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagingChanged)
    Q_PROPERTY(QString pageIndexlabel READ pageIndexlabel NOTIFY pagingChanged)
    // Whether first/bck (and a swipe to the right), nxt/last (and a swipe
    // to the left) would act now.
    Q_PROPERTY(bool canMoveBack READ canMoveBack NOTIFY pagingChanged)
    Q_PROPERTY(bool canMoveForward READ canMoveForward NOTIFY pagingChanged)

public:
    bool layoutDropped() const { return m_layoutDropped; }
    ObservableList *recipes() const { return m_following ? m_pages.records() : nullptr; }
    ObservableList *pageNumbers() const { return m_following ? m_pages.pageNumbers() : nullptr; }
    int pageNumber() const { return m_pages.page(); }
    int pageCount() const { return m_pages.count(); }
    QString pageIndexlabel() const;
    bool canMoveBack() const { return m_pages.page() != 1; }
    bool canMoveForward() const { return m_pages.page() != m_pages.count(); }

    // 1 for a move forward, 0 for a move backward.
    int transitionDirection() const { return m_transitionDirection; }

    Q_INVOKABLE void first_clickHandler();
    Q_INVOKABLE void bck_clickHandler();
    Q_INVOKABLE void nxt_clickHandler();
    Q_INVOKABLE void last_clickHandler();
    Q_INVOKABLE void swipeRight_handler(); // left to right: the page before
    Q_INVOKABLE void swipeLeft_handler();  // right to left: the page after

    // A tap on the recipe list; index is the tapped row, -1 when the tap
    // hit no row.
    Q_INVOKABLE void list_clickHandler(int index);

    // Asks for the current page.
    void serviceCall();
    ServiceRequest *nextRecipesRequest() const { return getNextRecipes; }

signals:
    void listsChanged();
    void pagingChanged();

protected:
    PagedRecipeView(RecipePages::Kind kind, QObject *parent);
    void creationComplete() override;
    // The row tap, after the author-link handshake let it through.
    virtual void openRecipe(int index) { Q_UNUSED(index) }
    const RecipePages &pages() const { return m_pages; }

private:
    void move(bool acts, int page, int direction);
    void getNextRecipes_resultHandler(const Reply &reply);
    void getNextRecipes_faultHandler();
    void followWhileOnTop();

    RecipePages m_pages;
    ServiceRequest *getNextRecipes;
    int m_transitionDirection = 0;
    bool m_following = true; // pushed, or made anew, on top
    bool m_layoutDropped = false;
};
