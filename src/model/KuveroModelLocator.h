/*
 * Declares the state object that C++ and QML share, and the emitter that reports when that object
 * appears or goes away. A write from either side reaches a setter, which stores the value and
 * emits; a read goes through an inline getter that returns the member as it is. Lists and records
 * are handed out as plain pointers that remain valid until the field is replaced, so readers fetch
 * them again after a change signal. The private helpers supply the starting values and decide who
 * deletes a replaced object.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "vo/CategoryVO.h"
#include "vo/CreateRecipeVO.h"
#include "vo/GlossaryVO.h"
#include "vo/KuveroesVO.h"
#include "vo/ObservableList.h"
#include "vo/UserVO.h"

// Forward declarations are enough here, since the header uses these types only as pointers.
class QQmlEngine;
class QJSEngine;
class ViewStack;
// The code moc generates for the ViewStack * properties needs the complete type; this adds the
// include there and keeps it out of this header.
Q_MOC_INCLUDE("shell/ViewStack.h")

// The class-wide field of the state object, its single instance, announces
// its changes here: propertyChange("kuveroModelLocator", old, new).
class KuveroModelLocatorClassEvents : public QObject
{
    Q_OBJECT

signals:
    // Emitted with a null old value once a locator is built, and with a null new value while it is
    // being destroyed.
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
};

// The one state object of the run. Screens hand data to each other only
// through it: write a list or an index, push the next screen, read it back.
//
// Every field announces its change through its own NOTIFY signal and through
// propertyChange(name, old, new); assigning the value a field already holds
// (the same object, for records and lists) announces nothing.
class KuveroModelLocator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int latestKuvereArrayIndex READ latestKuvereArrayIndex WRITE setLatestKuvereArrayIndex NOTIFY latestKuvereArrayIndexChanged)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString NOTIFY searchStringChanged)
    Q_PROPERTY(int userRecipesArrayIndex READ userRecipesArrayIndex WRITE setUserRecipesArrayIndex NOTIFY userRecipesArrayIndexChanged)
    Q_PROPERTY(int indexListOfKuvero READ indexListOfKuvero WRITE setIndexListOfKuvero NOTIFY indexListOfKuveroChanged)
    Q_PROPERTY(int searchRecipeArrayIndex READ searchRecipeArrayIndex WRITE setSearchRecipeArrayIndex NOTIFY searchRecipeArrayIndexChanged)
    Q_PROPERTY(QString recipeAuthor READ recipeAuthor WRITE setRecipeAuthor NOTIFY recipeAuthorChanged)
    Q_PROPERTY(bool pushViewCheck READ pushViewCheck WRITE setPushViewCheck NOTIFY pushViewCheckChanged)
    Q_PROPERTY(int pageNumber READ pageNumber WRITE setPageNumber NOTIFY pageNumberChanged)
    Q_PROPERTY(int pagination READ pagination WRITE setPagination NOTIFY paginationChanged)
    Q_PROPERTY(int paginationRendererLabel READ paginationRendererLabel WRITE setPaginationRendererLabel NOTIFY paginationRendererLabelChanged)
    Q_PROPERTY(int searchRecipePageNumber READ searchRecipePageNumber WRITE setSearchRecipePageNumber NOTIFY searchRecipePageNumberChanged)
    Q_PROPERTY(int searchRecipePagination READ searchRecipePagination WRITE setSearchRecipePagination NOTIFY searchRecipePaginationChanged)
    Q_PROPERTY(int ingredientsListIndex READ ingredientsListIndex WRITE setIngredientsListIndex NOTIFY ingredientsListIndexChanged)
    Q_PROPERTY(int instructionsListIndex READ instructionsListIndex WRITE setInstructionsListIndex NOTIFY instructionsListIndexChanged)
    Q_PROPERTY(int newlyGeneratedRecipeId READ newlyGeneratedRecipeId WRITE setNewlyGeneratedRecipeId NOTIFY newlyGeneratedRecipeIdChanged)
    Q_PROPERTY(int glossaryListIndex READ glossaryListIndex WRITE setGlossaryListIndex NOTIFY glossaryListIndexChanged)
    Q_PROPERTY(int glossaryPageNumber READ glossaryPageNumber WRITE setGlossaryPageNumber NOTIFY glossaryPageNumberChanged)
    Q_PROPERTY(int glossaryPagination READ glossaryPagination WRITE setGlossaryPagination NOTIFY glossaryPaginationChanged)
    Q_PROPERTY(QString shareLink READ shareLink WRITE setShareLink NOTIFY shareLinkChanged)
    Q_PROPERTY(ViewStack* rightNav READ rightNav WRITE setRightNav NOTIFY rightNavChanged)
    Q_PROPERTY(ViewStack* leftNav READ leftNav WRITE setLeftNav NOTIFY leftNavChanged)
    Q_PROPERTY(ObservableList* latestKuveresArray READ latestKuveresArray WRITE setLatestKuveresArray NOTIFY latestKuveresArrayChanged)
    Q_PROPERTY(UserVO* currentUser READ currentUser WRITE setCurrentUser NOTIFY currentUserChanged)
    Q_PROPERTY(ObservableList* yearsArray READ yearsArray WRITE setYearsArray NOTIFY yearsArrayChanged)
    Q_PROPERTY(ObservableList* kuveresArray READ kuveresArray WRITE setKuveresArray NOTIFY kuveresArrayChanged)
    Q_PROPERTY(ObservableList* listOfKuveresArray READ listOfKuveresArray WRITE setListOfKuveresArray NOTIFY listOfKuveresArrayChanged)
    Q_PROPERTY(ObservableList* searchedKuveroArray READ searchedKuveroArray WRITE setSearchedKuveroArray NOTIFY searchedKuveroArrayChanged)
    Q_PROPERTY(ViewStack* myNav READ myNav WRITE setMyNav NOTIFY myNavChanged)
    Q_PROPERTY(ObservableList* paginationArray READ paginationArray WRITE setPaginationArray NOTIFY paginationArrayChanged)
    Q_PROPERTY(ObservableList* searchRecipePaginationArray READ searchRecipePaginationArray WRITE setSearchRecipePaginationArray NOTIFY searchRecipePaginationArrayChanged)
    Q_PROPERTY(ObservableList* ingredientsList READ ingredientsList WRITE setIngredientsList NOTIFY ingredientsListChanged)
    Q_PROPERTY(ObservableList* instructionsList READ instructionsList WRITE setInstructionsList NOTIFY instructionsListChanged)
    Q_PROPERTY(ObservableList* createdRecipeArray READ createdRecipeArray WRITE setCreatedRecipeArray NOTIFY createdRecipeArrayChanged)
    Q_PROPERTY(CreateRecipeVO* createRecipe READ createRecipe WRITE setCreateRecipe NOTIFY createRecipeChanged)
    Q_PROPERTY(ObservableList* glossaryList READ glossaryList WRITE setGlossaryList NOTIFY glossaryListChanged)
    Q_PROPERTY(ObservableList* glossaryPaginationArray READ glossaryPaginationArray WRITE setGlossaryPaginationArray NOTIFY glossaryPaginationArrayChanged)
    Q_PROPERTY(QList<QObject *> categoriesArray READ categoriesArray CONSTANT)
    Q_PROPERTY(ObservableList* categoriesArrayCol READ categoriesArrayCol WRITE setCategoriesArrayCol NOTIFY categoriesArrayColChanged)

public:
    // Throws std::logic_error("Only one instance allowed.") when an instance exists.
    // No default: QML must take the instance through create().
    explicit KuveroModelLocator(QObject *parent);
    // Clears the static instance pointer, so getInstance() called later builds a new locator with
    // default values.
    ~KuveroModelLocator() override;

    // Builds the object on the first call and returns the same one until it is destroyed. The
    // caller must not delete it.
    static KuveroModelLocator *getInstance();
    // Can be called without an instance and does not create one.
    static KuveroModelLocatorClassEvents *classEvents();
    // The signature is the one the QML engine looks for on a singleton type; changing it would
    // stop the engine from finding the factory.
    static KuveroModelLocator *create(QQmlEngine *, QJSEngine *);

    // Back to the defaults of a fresh run. Tests only: the app never resets.
    void resetForTests();

    // Returned as stored, with no check against the length of latestKuveresArray.
    int latestKuvereArrayIndex() const { return m_latestKuvereArrayIndex; }
    void setLatestKuvereArrayIndex(int value);
    // Can return a null string as well as an empty one; the setter treats them as different
    // values.
    QString searchString() const { return m_searchString; }
    void setSearchString(const QString & value);
    // Is -1 until a caller sets a position, so test it before using it as an index.
    int userRecipesArrayIndex() const { return m_userRecipesArrayIndex; }
    void setUserRecipesArrayIndex(int value);
    int indexListOfKuvero() const { return m_indexListOfKuvero; }
    void setIndexListOfKuvero(int value);
    int searchRecipeArrayIndex() const { return m_searchRecipeArrayIndex; }
    void setSearchRecipeArrayIndex(int value);
    QString recipeAuthor() const { return m_recipeAuthor; }
    void setRecipeAuthor(const QString & value);
    bool pushViewCheck() const { return m_pushViewCheck; }
    void setPushViewCheck(bool value);
    // Counts from 1 by default, unlike the list indexes; subtract 1 before using it as a
    // zero-based offset.
    int pageNumber() const { return m_pageNumber; }
    void setPageNumber(int value);
    int pagination() const { return m_pagination; }
    void setPagination(int value);
    int paginationRendererLabel() const { return m_paginationRendererLabel; }
    void setPaginationRendererLabel(int value);
    int searchRecipePageNumber() const { return m_searchRecipePageNumber; }
    void setSearchRecipePageNumber(int value);
    int searchRecipePagination() const { return m_searchRecipePagination; }
    void setSearchRecipePagination(int value);
    // Starts at -1, which no list position matches; instructionsListIndex does the same.
    int ingredientsListIndex() const { return m_ingredientsListIndex; }
    void setIngredientsListIndex(int value);
    int instructionsListIndex() const { return m_instructionsListIndex; }
    void setInstructionsListIndex(int value);
    int newlyGeneratedRecipeId() const { return m_newlyGeneratedRecipeId; }
    void setNewlyGeneratedRecipeId(int value);
    int glossaryListIndex() const { return m_glossaryListIndex; }
    void setGlossaryListIndex(int value);
    int glossaryPageNumber() const { return m_glossaryPageNumber; }
    void setGlossaryPageNumber(int value);
    int glossaryPagination() const { return m_glossaryPagination; }
    void setGlossaryPagination(int value);
    QString shareLink() const { return m_shareLink; }
    void setShareLink(const QString & value);
    // Null until a caller sets it, and again after a reset. The locator does not own the
    // ViewStack.
    ViewStack* rightNav() const { return m_rightNav; }
    void setRightNav(ViewStack* value);
    ViewStack* leftNav() const { return m_leftNav; }
    void setLeftNav(ViewStack* value);
    // A list without a parent passed to the setter becomes a child of the locator and must not be
    // deleted by the caller. A list that has a parent stays with that parent, which must keep it
    // alive while it is stored here.
    ObservableList* latestKuveresArray() const { return m_latestKuveresArray; }
    void setLatestKuveresArray(ObservableList* value);
    // Not null after construction: fillDefaults() stores a new UserVO, so its presence alone does
    // not tell whether a caller has set a user.
    UserVO* currentUser() const { return m_currentUser; }
    void setCurrentUser(UserVO* value);
    ObservableList* yearsArray() const { return m_yearsArray; }
    void setYearsArray(ObservableList* value);
    ObservableList* kuveresArray() const { return m_kuveresArray; }
    void setKuveresArray(ObservableList* value);
    ObservableList* listOfKuveresArray() const { return m_listOfKuveresArray; }
    void setListOfKuveresArray(ObservableList* value);
    ObservableList* searchedKuveroArray() const { return m_searchedKuveroArray; }
    void setSearchedKuveroArray(ObservableList* value);
    // A third borrowed navigation pointer, with the same rule as rightNav and leftNav.
    ViewStack* myNav() const { return m_myNav; }
    void setMyNav(ViewStack* value);
    ObservableList* paginationArray() const { return m_paginationArray; }
    void setPaginationArray(ObservableList* value);
    ObservableList* searchRecipePaginationArray() const { return m_searchRecipePaginationArray; }
    void setSearchRecipePaginationArray(ObservableList* value);
    ObservableList* ingredientsList() const { return m_ingredientsList; }
    void setIngredientsList(ObservableList* value);
    ObservableList* instructionsList() const { return m_instructionsList; }
    void setInstructionsList(ObservableList* value);
    ObservableList* createdRecipeArray() const { return m_createdRecipeArray; }
    void setCreatedRecipeArray(ObservableList* value);
    // Starts as an empty CreateRecipeVO rather than null, so a caller can fill it in without
    // creating one first.
    CreateRecipeVO* createRecipe() const { return m_createRecipe; }
    void setCreateRecipe(CreateRecipeVO* value);
    ObservableList* glossaryList() const { return m_glossaryList; }
    void setGlossaryList(ObservableList* value);
    ObservableList* glossaryPaginationArray() const { return m_glossaryPaginationArray; }
    void setGlossaryPaginationArray(ObservableList* value);
    // The replaceable, observable form of the categories. By default it holds the same record
    // objects as categoriesArray().
    ObservableList* categoriesArrayCol() const { return m_categoriesArrayCol; }
    void setCategoriesArrayCol(ObservableList* value);
    // Returns the list by value: changing the copy leaves the field alone, but the pointers in it
    // lead to the shared records. The property is CONSTANT because no entry is added or removed
    // after the constructor.
    QList<QObject *> categoriesArray() const { return m_categoriesArray; }

signals:
    // Follows the field's own NOTIFY signal, when the getter already gives the new value. One
    // connection here is enough to watch the whole object, using name to tell the fields apart.
    // For lists and records the variants carry pointers, not copies.
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
    void latestKuvereArrayIndexChanged();
    void searchStringChanged();
    void userRecipesArrayIndexChanged();
    void indexListOfKuveroChanged();
    void searchRecipeArrayIndexChanged();
    void recipeAuthorChanged();
    void pushViewCheckChanged();
    void pageNumberChanged();
    void paginationChanged();
    void paginationRendererLabelChanged();
    void searchRecipePageNumberChanged();
    void searchRecipePaginationChanged();
    void ingredientsListIndexChanged();
    void instructionsListIndexChanged();
    void newlyGeneratedRecipeIdChanged();
    void glossaryListIndexChanged();
    void glossaryPageNumberChanged();
    void glossaryPaginationChanged();
    void shareLinkChanged();
    void rightNavChanged();
    void leftNavChanged();
    void latestKuveresArrayChanged();
    void currentUserChanged();
    void yearsArrayChanged();
    void kuveresArrayChanged();
    void listOfKuveresArrayChanged();
    void searchedKuveroArrayChanged();
    void myNavChanged();
    void paginationArrayChanged();
    void searchRecipePaginationArrayChanged();
    void ingredientsListChanged();
    void instructionsListChanged();
    void createdRecipeArrayChanged();
    void createRecipeChanged();
    void glossaryListChanged();
    void glossaryPaginationArrayChanged();
    void categoriesArrayColChanged();

private:
    // Works through the public setters, so on a reset the listeners hear of the fields that
    // change. It needs m_categoriesArray to be filled already.
    void fillDefaults();
    // Called by the owning setters before they store the value; it does nothing for an object that
    // already has a parent.
    void adopt(QObject *value);
    // Called after the signals of a replacement. It deletes later rather than at once, and only
    // children of this object.
    void release(QObject *old);

    // The initial values of the numbers and the flag repeat those in fillDefaults(), which runs in
    // the constructor and has the last word. Changing a default only here would have no lasting
    // effect.
    int m_latestKuvereArrayIndex = 0;
    // Starts null, not merely empty, and fillDefaults() sets null as well, so the first fill emits
    // nothing for it.
    QString m_searchString;
    int m_userRecipesArrayIndex = -1;
    int m_indexListOfKuvero = 0;
    int m_searchRecipeArrayIndex = 0;
    QString m_recipeAuthor;
    bool m_pushViewCheck = false;
    int m_pageNumber = 1;
    int m_pagination = 0;
    int m_paginationRendererLabel = 0;
    int m_searchRecipePageNumber = 1;
    int m_searchRecipePagination = 0;
    int m_ingredientsListIndex = -1;
    int m_instructionsListIndex = -1;
    int m_newlyGeneratedRecipeId = 0;
    int m_glossaryListIndex = 0;
    int m_glossaryPageNumber = 1;
    int m_glossaryPagination = 0;
    // Null only until the constructor runs fillDefaults(), which stores shareLinkBase().
    QString m_shareLink;
    // Raw, borrowed pointer: it does not turn null by itself when the ViewStack is destroyed.
    ViewStack* m_rightNav = nullptr;
    ViewStack* m_leftNav = nullptr;
    // The list and record pointers are null only until fillDefaults() runs in the constructor;
    // after that, null means a caller stored it. Whether the object is owned shows in its parent,
    // not in this field.
    ObservableList* m_latestKuveresArray = nullptr;
    UserVO* m_currentUser = nullptr;
    ObservableList* m_yearsArray = nullptr;
    ObservableList* m_kuveresArray = nullptr;
    ObservableList* m_listOfKuveresArray = nullptr;
    ObservableList* m_searchedKuveroArray = nullptr;
    ViewStack* m_myNav = nullptr;
    ObservableList* m_paginationArray = nullptr;
    ObservableList* m_searchRecipePaginationArray = nullptr;
    ObservableList* m_ingredientsList = nullptr;
    ObservableList* m_instructionsList = nullptr;
    ObservableList* m_createdRecipeArray = nullptr;
    CreateRecipeVO* m_createRecipe = nullptr;
    ObservableList* m_glossaryList = nullptr;
    ObservableList* m_glossaryPaginationArray = nullptr;
    // Built by fillDefaults() from m_categoriesArray, so a reset restores the full set of
    // categories even if a caller stored another list.
    ObservableList* m_categoriesArrayCol = nullptr;
    // Filled once by the constructor, in table order, with CategoryVO objects only; the
    // static_cast in fillDefaults() relies on that. Its size must not exceed the number of table
    // rows, because the same index is used for both.
    QList<QObject *> m_categoriesArray;
};
