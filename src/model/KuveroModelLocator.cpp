/*
 * Keeps the shared state of the running app in one object and tells listeners when a field gets a
 * different value. The first getInstance() or create() call builds that object; its constructor
 * makes the category records and then runs fillDefaults(), which goes through the same public
 * setters as other callers. Setters for plain values compare, store and emit, while those for
 * lists and records also call adopt() and release(), which use the QObject parent as the mark of
 * ownership. The static pointer s_instance links construction, lookup and destruction.
 */
#include "model/KuveroModelLocator.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <stdexcept>

#include "common/MyKuveroUrlConstant.h"
#include "shell/ViewStack.h"

namespace {
// Set by the constructor and cleared by the destructor. It points without owning: deletion is left
// to the QObject parent, where there is one.
KuveroModelLocator *s_instance = nullptr;

// One row of the fixed table. Both pointers refer to string literals, which stay valid for the
// whole run, and both are decoded as UTF-8 when used.
struct Category
{
    const char *name;
    // A relative path without a leading slash. fillDefaults() puts URL() in front by plain
    // concatenation and adds no separator.
    const char *thumbnail;
};

// Row order becomes the order of m_categoriesArray, and fillDefaults() pairs the two by index: row
// 4, Ikan, belongs to record 4. A row added here gets its record and thumbnail from the existing
// loops.
constexpr Category kCategories[] = {
    {"Ayam", "picture/image/565/thumb/DSCF6102-1.jpg"},
    {"Cookies", "picture/image/702/thumb/Picture_587.jpg"},
    {"Daging", "picture/image/539/thumb/IMG_6116c.jpg"},
    {"Dessert", "picture/image/730/thumb/DSCF5392.jpg"},
    {"Ikan", "picture/image/723/thumb/no.jpg"},
    {"Kek", "picture/image/726/thumb/Picture_606.jpg"},
    {"Kuih-muih", "picture/image/678/thumb/lopess.jpg"},
    {"Laksa", "picture/image/608/thumb/Picture_507.jpg"},
    {"Mee", "picture/image/764/thumb/DSCF5407.jpg"},
    {"Minuman", "picture/image/624/thumb/jusepalyogurt.jpg"},
    {"Nasi", "picture/image/595/thumb/DSCF5114.jpg"},
    {"Pencicah", "picture/image/528/thumb/P1000904.jpg"},
    {"Roti", "picture/image/786/thumb/Egg_Mayo.jpg"},
    {"Sayur", "picture/image/812/thumb/CIMG0781.jpg"},
    {"Seafood", "picture/image/825/thumb/Resize_of_DSCN4747.jpg"},
    {"Snack", "picture/image/398/thumb/potatochip.jpg"},
    {"Sup", "picture/image/713/thumb/sup.jpg"},
    {"Tart", "picture/image/685/thumb/EggTart3.jpg"},
    {"Telur", "picture/image/679/thumb/DSCF5198.jpg"},
    {"Western Food", "picture/image/505/thumb/P1150011.jpg"},
};
} // namespace

// The order of steps matters: claim the static pointer, create one record per table row, fill the
// defaults, then announce. fillDefaults() walks m_categoriesArray, so running it before the loop
// would leave the thumbnails unset and categoriesArrayCol empty.
KuveroModelLocator::KuveroModelLocator(QObject *parent)
    : QObject(parent)
{
    // Tested before s_instance is touched, so a refused second object leaves the first one
    // registered. The refused object's own destructor body does not run, as its construction never
    // finished.
    if (s_instance)
        throw std::logic_error("Only one instance allowed.");
    // Must come before the event below: a listener that calls getInstance() then gets this object
    // instead of starting another one.
    s_instance = this;
    for (const Category &c : kCategories) {
        // Records are made once per locator and survive resetForTests(); a reset writes only their
        // image addresses again.
        auto *record = new CategoryVO(this);
        record->setCategoryName(QString::fromUtf8(c.name));
        m_categoriesArray.append(record);
    }
    fillDefaults();
    // Sent last, when the fields already hold their defaults, so a listener can read them at once.
    // Both values are wrapped as QObject *, so the null and the real pointer arrive with the same
    // variant type.
    emit classEvents()->propertyChange(QStringLiteral("kuveroModelLocator"), QVariant::fromValue<QObject *>(nullptr),
                                       QVariant::fromValue<QObject *>(this));
}

// Gives up the single-instance slot, after which a new locator may be constructed. Adopted lists
// and records are deleted afterwards, by the QObject base destructor, because they are children of
// this object.
KuveroModelLocator::~KuveroModelLocator()
{
    if (s_instance == this) {
        // Cleared before the event, so a listener cannot get the dying object from getInstance();
        // calling it at this point builds a new locator.
        s_instance = nullptr;
        // The old value is an object already under destruction: a listener may compare the pointer
        // but must not keep it.
        emit classEvents()->propertyChange(QStringLiteral("kuveroModelLocator"), QVariant::fromValue<QObject *>(this),
                                           QVariant::fromValue<QObject *>(nullptr));
    }
}

KuveroModelLocatorClassEvents *KuveroModelLocator::classEvents()
{
    // A function-local static is built on the first call and does not belong to the locator.
    // Listeners can therefore connect before an instance exists and stay connected when one is
    // destroyed and another is made.
    static KuveroModelLocatorClassEvents events;
    return &events;
}

KuveroModelLocator *KuveroModelLocator::getInstance()
{
    // The constructor registers the object in s_instance, so the result of new needs no variable.
    // With the application as parent, Qt deletes the locator along with it; if no application
    // object exists yet, the parent is null.
    if (!s_instance)
        new KuveroModelLocator(QCoreApplication::instance());
    return s_instance;
}

// Factory that the QML engine calls for the singleton. It ignores both engine arguments and
// returns the object C++ code gets from getInstance(), so QML and C++ share one state.
KuveroModelLocator *KuveroModelLocator::create(QQmlEngine *, QJSEngine *)
{
    KuveroModelLocator *instance = getInstance();
    // Without this mark the engine could delete an object that C++ still reaches through
    // s_instance.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

// Used for the first fill and for resets. In the constructor the numbers, the flag and the two
// null strings already match their member initializers, so those setters return early; each list
// or record is a new object and is stored and announced. On a reset the indexes go back before the
// lists, so a handler of an index signal still sees the old list.
void KuveroModelLocator::fillDefaults()
{
    setLatestKuvereArrayIndex(0);
    setSearchString(QString());
    // -1 matches no list position, while the indexes reset to 0 point at the first entry of a list
    // that has one.
    setUserRecipesArrayIndex(-1);
    setIndexListOfKuvero(0);
    setSearchRecipeArrayIndex(0);
    setRecipeAuthor(QString());
    setPushViewCheck(false);
    // Page numbers start at 1, whereas the pagination values start at 0.
    setPageNumber(1);
    setPagination(0);
    setPaginationRendererLabel(0);
    setSearchRecipePageNumber(1);
    setSearchRecipePagination(0);
    setIngredientsListIndex(-1);
    setInstructionsListIndex(-1);
    setNewlyGeneratedRecipeId(0);
    setGlossaryListIndex(0);
    setGlossaryPageNumber(1);
    setGlossaryPagination(0);
    setShareLink(MyKuveroUrlConstant::shareLinkBase());
    // The navigation pointers are only forgotten here; the ViewStack objects themselves are not
    // deleted.
    setRightNav(nullptr);
    setLeftNav(nullptr);
    setMyNav(nullptr);
    // The new object has no parent, so the setter adopts it and later frees it when it is
    // replaced.
    setLatestKuveresArray(new ObservableList);
    setCurrentUser(new UserVO);
    setYearsArray(new ObservableList);
    setKuveresArray(new ObservableList);
    setListOfKuveresArray(new ObservableList);
    setSearchedKuveroArray(new ObservableList);
    setPaginationArray(new ObservableList);
    setSearchRecipePaginationArray(new ObservableList);
    setIngredientsList(new ObservableList);
    setInstructionsList(new ObservableList);
    setCreatedRecipeArray(new ObservableList);
    setCreateRecipe(new CreateRecipeVO);
    setGlossaryList(new ObservableList);
    setGlossaryPaginationArray(new ObservableList);
    // The thumbnails are full addresses below the base URL as it is now.
    for (qsizetype i = 0; i < m_categoriesArray.size(); ++i)
        static_cast<CategoryVO *>(m_categoriesArray[i])
            ->setCategoryImageURL(MyKuveroUrlConstant::URL() + QString::fromUtf8(kCategories[i].thumbnail));
    // Filled completely before it is stored, so handlers of categoriesArrayColChanged see the
    // whole list. It holds pointers to the same records as m_categoriesArray, not copies.
    auto *categories = new ObservableList;
    for (QObject *category : std::as_const(m_categoriesArray))
        categories->append(QVariant::fromValue(category));
    setCategoriesArrayCol(categories);
}

// Runs on the live instance: s_instance stays the same and no class event is sent. Lists fetched
// before the call are replaced, and those owned here are scheduled for deletion, so fetch them
// again afterwards.
void KuveroModelLocator::resetForTests()
{
    fillDefaults();
}

// Takes ownership only of an object without a parent. One that already has a parent stays with it,
// and null is accepted and ignored.
void KuveroModelLocator::adopt(QObject *value)
{
    if (value && !value->parent())
        value->setParent(this);
}

// Frees only what adopt() or a parent of this makes ours; an object owned elsewhere is left alone,
// and null is ignored. It checks the parent, not whether another field still points to the object.
void KuveroModelLocator::release(QObject *old)
{
    // A screen may still be bound to the old object for a moment: free it later.
    if (old && old->parent() == this)
        old->deleteLater();
}

// Pattern of the plain value setters. From 0, a call with 2 stores 2, emits
// latestKuvereArrayIndexChanged and then propertyChange("latestKuvereArrayIndex", 0, 2); a second
// call with 2 does nothing.
void KuveroModelLocator::setLatestKuvereArrayIndex(int value)
{
    if (m_latestKuvereArrayIndex == value)
        return;
    // Copied before the field is overwritten; taken later, the event would carry the new value
    // twice.
    QVariant oldValue = QVariant::fromValue(m_latestKuvereArrayIndex);
    // Stored before both signals, so a handler that calls the getter reads the new value.
    m_latestKuvereArrayIndex = value;
    emit latestKuvereArrayIndexChanged();
    // The name is a plain string that must be kept equal to the Q_PROPERTY name by hand; the
    // compiler does not connect the two.
    emit propertyChange(QStringLiteral("latestKuvereArrayIndex"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setSearchString(const QString & value)
{
    // QString treats null and empty as equal, so isNull() is compared too. A change from QString()
    // to "" counts as a change and is announced.
    if (m_searchString == value && m_searchString.isNull() == value.isNull())
        return;
    QVariant oldValue = QVariant::fromValue(m_searchString);
    m_searchString = value;
    emit searchStringChanged();
    emit propertyChange(QStringLiteral("searchString"), oldValue, QVariant::fromValue(value));
}

// No range check is made against any list: -1 or an index past the end is stored as given, so
// readers must check it before use.
void KuveroModelLocator::setUserRecipesArrayIndex(int value)
{
    if (m_userRecipesArrayIndex == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_userRecipesArrayIndex);
    m_userRecipesArrayIndex = value;
    emit userRecipesArrayIndexChanged();
    emit propertyChange(QStringLiteral("userRecipesArrayIndex"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setIndexListOfKuvero(int value)
{
    if (m_indexListOfKuvero == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_indexListOfKuvero);
    m_indexListOfKuvero = value;
    emit indexListOfKuveroChanged();
    emit propertyChange(QStringLiteral("indexListOfKuvero"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setSearchRecipeArrayIndex(int value)
{
    if (m_searchRecipeArrayIndex == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_searchRecipeArrayIndex);
    m_searchRecipeArrayIndex = value;
    emit searchRecipeArrayIndexChanged();
    emit propertyChange(QStringLiteral("searchRecipeArrayIndex"), oldValue, QVariant::fromValue(value));
}

// Tells null from empty as setSearchString() does: after "" a call with QString() still emits both
// signals.
void KuveroModelLocator::setRecipeAuthor(const QString & value)
{
    if (m_recipeAuthor == value && m_recipeAuthor.isNull() == value.isNull())
        return;
    QVariant oldValue = QVariant::fromValue(m_recipeAuthor);
    m_recipeAuthor = value;
    emit recipeAuthorChanged();
    emit propertyChange(QStringLiteral("recipeAuthor"), oldValue, QVariant::fromValue(value));
}

// Setting true twice announces only once; the flag must go back to false before true is announced
// again.
void KuveroModelLocator::setPushViewCheck(bool value)
{
    if (m_pushViewCheck == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_pushViewCheck);
    m_pushViewCheck = value;
    emit pushViewCheckChanged();
    emit propertyChange(QStringLiteral("pushViewCheck"), oldValue, QVariant::fromValue(value));
}

// Does not touch pagination or load anything; a caller that changes the page updates related
// fields itself.
void KuveroModelLocator::setPageNumber(int value)
{
    if (m_pageNumber == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_pageNumber);
    m_pageNumber = value;
    emit pageNumberChanged();
    emit propertyChange(QStringLiteral("pageNumber"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setPagination(int value)
{
    if (m_pagination == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_pagination);
    m_pagination = value;
    emit paginationChanged();
    emit propertyChange(QStringLiteral("pagination"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setPaginationRendererLabel(int value)
{
    if (m_paginationRendererLabel == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_paginationRendererLabel);
    m_paginationRendererLabel = value;
    emit paginationRendererLabelChanged();
    emit propertyChange(QStringLiteral("paginationRendererLabel"), oldValue, QVariant::fromValue(value));
}

// Kept apart from pageNumber: moving one to page 3 leaves the other where it was.
void KuveroModelLocator::setSearchRecipePageNumber(int value)
{
    if (m_searchRecipePageNumber == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_searchRecipePageNumber);
    m_searchRecipePageNumber = value;
    emit searchRecipePageNumberChanged();
    emit propertyChange(QStringLiteral("searchRecipePageNumber"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setSearchRecipePagination(int value)
{
    if (m_searchRecipePagination == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_searchRecipePagination);
    m_searchRecipePagination = value;
    emit searchRecipePaginationChanged();
    emit propertyChange(QStringLiteral("searchRecipePagination"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setIngredientsListIndex(int value)
{
    if (m_ingredientsListIndex == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_ingredientsListIndex);
    m_ingredientsListIndex = value;
    emit ingredientsListIndexChanged();
    emit propertyChange(QStringLiteral("ingredientsListIndex"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setInstructionsListIndex(int value)
{
    if (m_instructionsListIndex == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_instructionsListIndex);
    m_instructionsListIndex = value;
    emit instructionsListIndexChanged();
    emit propertyChange(QStringLiteral("instructionsListIndex"), oldValue, QVariant::fromValue(value));
}

// Storing the same id again emits nothing, so a listener cannot count on one signal per call.
void KuveroModelLocator::setNewlyGeneratedRecipeId(int value)
{
    if (m_newlyGeneratedRecipeId == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_newlyGeneratedRecipeId);
    m_newlyGeneratedRecipeId = value;
    emit newlyGeneratedRecipeIdChanged();
    emit propertyChange(QStringLiteral("newlyGeneratedRecipeId"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setGlossaryListIndex(int value)
{
    if (m_glossaryListIndex == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_glossaryListIndex);
    m_glossaryListIndex = value;
    emit glossaryListIndexChanged();
    emit propertyChange(QStringLiteral("glossaryListIndex"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setGlossaryPageNumber(int value)
{
    if (m_glossaryPageNumber == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_glossaryPageNumber);
    m_glossaryPageNumber = value;
    emit glossaryPageNumberChanged();
    emit propertyChange(QStringLiteral("glossaryPageNumber"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setGlossaryPagination(int value)
{
    if (m_glossaryPagination == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_glossaryPagination);
    m_glossaryPagination = value;
    emit glossaryPaginationChanged();
    emit propertyChange(QStringLiteral("glossaryPagination"), oldValue, QVariant::fromValue(value));
}

// Replaces the whole link. Nothing is appended to the base stored by fillDefaults(), so the caller
// passes the complete text.
void KuveroModelLocator::setShareLink(const QString & value)
{
    if (m_shareLink == value && m_shareLink.isNull() == value.isNull())
        return;
    QVariant oldValue = QVariant::fromValue(m_shareLink);
    m_shareLink = value;
    emit shareLinkChanged();
    emit propertyChange(QStringLiteral("shareLink"), oldValue, QVariant::fromValue(value));
}

// The pointer is borrowed: neither adopt() nor release() is called, so the ViewStack stays with
// its owner. The field is not cleared when that object is destroyed; the owner has to set null.
void KuveroModelLocator::setRightNav(ViewStack* value)
{
    if (m_rightNav == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_rightNav);
    m_rightNav = value;
    emit rightNavChanged();
    // The variant holds the type ViewStack *, even for null, unlike the class event, which wraps
    // its pointers as QObject *.
    emit propertyChange(QStringLiteral("rightNav"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setLeftNav(ViewStack* value)
{
    if (m_leftNav == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_leftNav);
    m_leftNav = value;
    emit leftNavChanged();
    emit propertyChange(QStringLiteral("leftNav"), oldValue, QVariant::fromValue(value));
}

// Pattern of the owning setters: the same pointer is ignored, a different one is adopted, stored
// and announced, and the old one is released at the end. Two lists with equal content are
// different values here.
void KuveroModelLocator::setLatestKuveresArray(ObservableList* value)
{
    if (m_latestKuveresArray == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_latestKuveresArray);
    // The field is overwritten below, so the old pointer is kept aside for release().
    ObservableList* old = m_latestKuveresArray;
    // Adopted before the signals: if a handler replaces the list at once, the nested call finds
    // this object as parent and can free it.
    adopt(value);
    m_latestKuveresArray = value;
    emit latestKuveresArrayChanged();
    emit propertyChange(QStringLiteral("latestKuveresArray"), oldValue, QVariant::fromValue(value));
    // Must follow both signals, as propertyChange hands the old pointer to its listeners. They
    // must not keep it, since an owned object is deleted later.
    release(old);
}

// Compares identity only. Editing the current UserVO in place does not pass through here, so
// currentUserChanged is not emitted for it.
void KuveroModelLocator::setCurrentUser(UserVO* value)
{
    if (m_currentUser == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_currentUser);
    UserVO* old = m_currentUser;
    adopt(value);
    m_currentUser = value;
    emit currentUserChanged();
    emit propertyChange(QStringLiteral("currentUser"), oldValue, QVariant::fromValue(value));
    release(old);
}

// Announces a replaced list, not added or removed entries; those never reach this setter.
void KuveroModelLocator::setYearsArray(ObservableList* value)
{
    if (m_yearsArray == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_yearsArray);
    ObservableList* old = m_yearsArray;
    adopt(value);
    m_yearsArray = value;
    emit yearsArrayChanged();
    emit propertyChange(QStringLiteral("yearsArray"), oldValue, QVariant::fromValue(value));
    release(old);
}

void KuveroModelLocator::setKuveresArray(ObservableList* value)
{
    if (m_kuveresArray == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_kuveresArray);
    ObservableList* old = m_kuveresArray;
    adopt(value);
    m_kuveresArray = value;
    emit kuveresArrayChanged();
    emit propertyChange(QStringLiteral("kuveresArray"), oldValue, QVariant::fromValue(value));
    release(old);
}

void KuveroModelLocator::setListOfKuveresArray(ObservableList* value)
{
    if (m_listOfKuveresArray == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_listOfKuveresArray);
    ObservableList* old = m_listOfKuveresArray;
    adopt(value);
    m_listOfKuveresArray = value;
    emit listOfKuveresArrayChanged();
    emit propertyChange(QStringLiteral("listOfKuveresArray"), oldValue, QVariant::fromValue(value));
    release(old);
}

// Null is accepted: the old list is released and the getter returns null until another list is
// set.
void KuveroModelLocator::setSearchedKuveroArray(ObservableList* value)
{
    if (m_searchedKuveroArray == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_searchedKuveroArray);
    ObservableList* old = m_searchedKuveroArray;
    adopt(value);
    m_searchedKuveroArray = value;
    emit searchedKuveroArrayChanged();
    emit propertyChange(QStringLiteral("searchedKuveroArray"), oldValue, QVariant::fromValue(value));
    release(old);
}

// Borrowed like rightNav and leftNav, so replacing it deletes nothing.
void KuveroModelLocator::setMyNav(ViewStack* value)
{
    if (m_myNav == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_myNav);
    m_myNav = value;
    emit myNavChanged();
    emit propertyChange(QStringLiteral("myNav"), oldValue, QVariant::fromValue(value));
}

void KuveroModelLocator::setPaginationArray(ObservableList* value)
{
    if (m_paginationArray == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_paginationArray);
    ObservableList* old = m_paginationArray;
    adopt(value);
    m_paginationArray = value;
    emit paginationArrayChanged();
    emit propertyChange(QStringLiteral("paginationArray"), oldValue, QVariant::fromValue(value));
    release(old);
}

void KuveroModelLocator::setSearchRecipePaginationArray(ObservableList* value)
{
    if (m_searchRecipePaginationArray == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_searchRecipePaginationArray);
    ObservableList* old = m_searchRecipePaginationArray;
    adopt(value);
    m_searchRecipePaginationArray = value;
    emit searchRecipePaginationArrayChanged();
    emit propertyChange(QStringLiteral("searchRecipePaginationArray"), oldValue, QVariant::fromValue(value));
    release(old);
}

void KuveroModelLocator::setIngredientsList(ObservableList* value)
{
    if (m_ingredientsList == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_ingredientsList);
    ObservableList* old = m_ingredientsList;
    adopt(value);
    m_ingredientsList = value;
    emit ingredientsListChanged();
    emit propertyChange(QStringLiteral("ingredientsList"), oldValue, QVariant::fromValue(value));
    release(old);
}

void KuveroModelLocator::setInstructionsList(ObservableList* value)
{
    if (m_instructionsList == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_instructionsList);
    ObservableList* old = m_instructionsList;
    adopt(value);
    m_instructionsList = value;
    emit instructionsListChanged();
    emit propertyChange(QStringLiteral("instructionsList"), oldValue, QVariant::fromValue(value));
    release(old);
}

// Gives the field a new list object; createdRecipeArray and createRecipe are set independently of
// each other.
void KuveroModelLocator::setCreatedRecipeArray(ObservableList* value)
{
    if (m_createdRecipeArray == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_createdRecipeArray);
    ObservableList* old = m_createdRecipeArray;
    adopt(value);
    m_createdRecipeArray = value;
    emit createdRecipeArrayChanged();
    emit propertyChange(QStringLiteral("createdRecipeArray"), oldValue, QVariant::fromValue(value));
    release(old);
}

// Replacing the draft schedules the old CreateRecipeVO for deletion if it is owned here, so code
// holding that pointer must fetch createRecipe() again.
void KuveroModelLocator::setCreateRecipe(CreateRecipeVO* value)
{
    if (m_createRecipe == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_createRecipe);
    CreateRecipeVO* old = m_createRecipe;
    adopt(value);
    m_createRecipe = value;
    emit createRecipeChanged();
    emit propertyChange(QStringLiteral("createRecipe"), oldValue, QVariant::fromValue(value));
    release(old);
}

void KuveroModelLocator::setGlossaryList(ObservableList* value)
{
    if (m_glossaryList == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_glossaryList);
    ObservableList* old = m_glossaryList;
    adopt(value);
    m_glossaryList = value;
    emit glossaryListChanged();
    emit propertyChange(QStringLiteral("glossaryList"), oldValue, QVariant::fromValue(value));
    release(old);
}

void KuveroModelLocator::setGlossaryPaginationArray(ObservableList* value)
{
    if (m_glossaryPaginationArray == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_glossaryPaginationArray);
    ObservableList* old = m_glossaryPaginationArray;
    adopt(value);
    m_glossaryPaginationArray = value;
    emit glossaryPaginationArrayChanged();
    emit propertyChange(QStringLiteral("glossaryPaginationArray"), oldValue, QVariant::fromValue(value));
    release(old);
}

// Changes only the observable list. m_categoriesArray keeps the records from the constructor,
// which is how fillDefaults() can build a fresh list from them after this one was replaced.
void KuveroModelLocator::setCategoriesArrayCol(ObservableList* value)
{
    if (m_categoriesArrayCol == value)
        return;
    QVariant oldValue = QVariant::fromValue(m_categoriesArrayCol);
    ObservableList* old = m_categoriesArrayCol;
    adopt(value);
    m_categoriesArrayCol = value;
    emit categoriesArrayColChanged();
    emit propertyChange(QStringLiteral("categoriesArrayCol"), oldValue, QVariant::fromValue(value));
    release(old);
}
