/*
 * Setters of a glossary entry, all of one pattern: compare, store, then signal. Setting an equal
 * value does nothing, so filling an entry twice with the same data does not refresh its bindings.
 */
#include "vo/GlossaryVO.h"

GlossaryVO::GlossaryVO(QObject *parent)
    : QObject(parent)
{
}

void GlossaryVO::setGlossaryId(int value)
{
    // The early return also stops a two-way binding from signalling without end.
    if (m_glossaryId == value)
        return;
    m_glossaryId = value;
    emit glossaryIdChanged();
}

void GlossaryVO::setGlossaryTitle(const QString & value)
{
    // Null and "" compare equal in QString, so the isNull() test is what lets a change between
    // them through.
    if (m_glossaryTitle == value && m_glossaryTitle.isNull() == value.isNull())
        return;
    m_glossaryTitle = value;
    emit glossaryTitleChanged();
}

void GlossaryVO::setGlossaryDescription(const QString & value)
{
    if (m_glossaryDescription == value && m_glossaryDescription.isNull() == value.isNull())
        return;
    m_glossaryDescription = value;
    emit glossaryDescriptionChanged();
}

void GlossaryVO::setUserName(const QString & value)
{
    if (m_userName == value && m_userName.isNull() == value.isNull())
        return;
    m_userName = value;
    emit userNameChanged();
}

void GlossaryVO::setCreatedOn(const QString & value)
{
    if (m_createdOn == value && m_createdOn.isNull() == value.isNull())
        return;
    m_createdOn = value;
    // Sent after the store, so a slot that reads createdOn() gets the new text.
    emit createdOnChanged();
}

void GlossaryVO::setPictureUrl(const QString & value)
{
    if (m_pictureUrl == value && m_pictureUrl.isNull() == value.isNull())
        return;
    m_pictureUrl = value;
    emit pictureUrlChanged();
}
