/*
 * Setters for an ingredient line's text and id, which signal only on a real change.
 */
#include "vo/IngredientVO.h"

IngredientVO::IngredientVO(QObject *parent)
    : LineVO(parent)
{
}

void IngredientVO::setIngredientName(const QString & value)
{
    // The isNull() test keeps null and "" apart, which == alone would not.
    if (m_ingredientName == value && m_ingredientName.isNull() == value.isNull())
        return;
    m_ingredientName = value;
    emit ingredientNameChanged();
}

void IngredientVO::setIngredientId(int value)
{
    if (m_ingredientId == value)
        return;
    m_ingredientId = value;
    emit ingredientIdChanged();
}
