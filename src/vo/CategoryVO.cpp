/*
 * Setters for a category's two texts, which store and signal only on a real change.
 */
#include "vo/CategoryVO.h"

CategoryVO::CategoryVO(QObject *parent)
    : QObject(parent)
{
}

void CategoryVO::setCategoryName(const QString & value)
{
    // QString treats null and "" as equal, so isNull() is compared too: going from null to ""
    // still signals.
    if (m_categoryName == value && m_categoryName.isNull() == value.isNull())
        return;
    m_categoryName = value;
    emit categoryNameChanged();
}

void CategoryVO::setCategoryImageURL(const QString & value)
{
    if (m_categoryImageURL == value && m_categoryImageURL.isNull() == value.isNull())
        return;
    m_categoryImageURL = value;
    emit categoryImageURLChanged();
}
