/*
 * Builds, copies and updates a recipe record. The constructor creates the two line lists that live
 * as long as the record, the setters store and signal single fields, and clone() makes a second
 * record with the same field values but without the lines.
 */
#include "vo/KuveroesVO.h"

// Both lists are children of the record, so they are freed with it and their pointers are valid
// from construction on.
KuveroesVO::KuveroesVO(QObject *parent)
    : QObject(parent)
    , m_recepiIngredientsArray(new ObservableList(this))
    , m_recepiInstructionsArray(new ObservableList(this))
{
}

// Copies field by field, because a QObject has no copy constructor. A field added to the class
// must be added here too, or copies silently keep its default.
KuveroesVO *KuveroesVO::clone(QObject *parent) const
{
    // With a null parent the caller owns the copy and has to delete it or give it a parent.
    auto *copy = new KuveroesVO(parent);
    // Members are written directly, without the setters, so no signals are sent; nobody can be
    // connected to the new object yet.
    copy->m_kuveroId = m_kuveroId;
    copy->m_kuveroName = m_kuveroName;
    copy->m_kuveroDescription = m_kuveroDescription;
    copy->m_kuveroServing = m_kuveroServing;
    copy->m_categoryId = m_categoryId;
    copy->m_userName = m_userName;
    copy->m_userId = m_userId;
    copy->m_pictureId = m_pictureId;
    copy->m_noteId = m_noteId;
    copy->m_createdOn = m_createdOn;
    copy->m_updatedOn = m_updatedOn;
    // This single text is copied, whereas the entries of recepiIngredientsArray are not; the
    // caller fills the copy's lists if it needs them.
    copy->m_ingredientName = m_ingredientName;
    copy->m_instructionName = m_instructionName;
    copy->m_imageURL = m_imageURL;
    copy->m_pageNumber = m_pageNumber;
    copy->m_recipeTag = m_recipeTag;
    return copy;
}

void KuveroesVO::setKuveroId(int value)
{
    // An unchanged id sends no signal: on a new record, whose id is 0, setKuveroId(0) does nothing
    // and setKuveroId(5) signals once.
    if (m_kuveroId == value)
        return;
    m_kuveroId = value;
    emit kuveroIdChanged();
}

void KuveroesVO::setKuveroName(const QString & value)
{
    // QString's == holds null and "" to be equal; the isNull() test makes a step from one to the
    // other count as a change. The other text setters here do the same.
    if (m_kuveroName == value && m_kuveroName.isNull() == value.isNull())
        return;
    m_kuveroName = value;
    emit kuveroNameChanged();
}

void KuveroesVO::setKuveroDescription(const QString & value)
{
    if (m_kuveroDescription == value && m_kuveroDescription.isNull() == value.isNull())
        return;
    m_kuveroDescription = value;
    emit kuveroDescriptionChanged();
}

void KuveroesVO::setKuveroServing(const QString & value)
{
    if (m_kuveroServing == value && m_kuveroServing.isNull() == value.isNull())
        return;
    m_kuveroServing = value;
    emit kuveroServingChanged();
}

void KuveroesVO::setCategoryId(int value)
{
    if (m_categoryId == value)
        return;
    m_categoryId = value;
    emit categoryIdChanged();
}

void KuveroesVO::setUserName(const QString & value)
{
    if (m_userName == value && m_userName.isNull() == value.isNull())
        return;
    m_userName = value;
    // The signal comes last, so a slot may read the record, or even set it again, and finds the
    // new value in place.
    emit userNameChanged();
}

void KuveroesVO::setUserId(int value)
{
    // Changes only the id; userName is a separate field that the caller must keep in step.
    if (m_userId == value)
        return;
    m_userId = value;
    emit userIdChanged();
}

void KuveroesVO::setPictureId(int value)
{
    if (m_pictureId == value)
        return;
    m_pictureId = value;
    emit pictureIdChanged();
}

void KuveroesVO::setNoteId(int value)
{
    if (m_noteId == value)
        return;
    m_noteId = value;
    emit noteIdChanged();
}

void KuveroesVO::setCreatedOn(const QString & value)
{
    if (m_createdOn == value && m_createdOn.isNull() == value.isNull())
        return;
    m_createdOn = value;
    emit createdOnChanged();
}

void KuveroesVO::setUpdatedOn(const QString & value)
{
    if (m_updatedOn == value && m_updatedOn.isNull() == value.isNull())
        return;
    m_updatedOn = value;
    emit updatedOnChanged();
}

void KuveroesVO::setIngredientName(const QString & value)
{
    if (m_ingredientName == value && m_ingredientName.isNull() == value.isNull())
        return;
    m_ingredientName = value;
    emit ingredientNameChanged();
}

void KuveroesVO::setInstructionName(const QString & value)
{
    if (m_instructionName == value && m_instructionName.isNull() == value.isNull())
        return;
    m_instructionName = value;
    emit instructionNameChanged();
}

void KuveroesVO::setImageURL(const QString & value)
{
    if (m_imageURL == value && m_imageURL.isNull() == value.isNull())
        return;
    // Only the address text is stored; nothing is loaded here.
    m_imageURL = value;
    emit imageURLChanged();
}

void KuveroesVO::setPageNumber(int value)
{
    if (m_pageNumber == value)
        return;
    m_pageNumber = value;
    emit pageNumberChanged();
}

void KuveroesVO::setRecipeTag(const QString & value)
{
    if (m_recipeTag == value && m_recipeTag.isNull() == value.isNull())
        return;
    m_recipeTag = value;
    emit recipeTagChanged();
}
