/*
 * Keeps a guarded pointer to one recipe without owning it, and signals when another is set.
 */
#include "vo/CreateRecipeVO.h"

CreateRecipeVO::CreateRecipeVO(QObject *parent)
    : QObject(parent)
{
}

void CreateRecipeVO::setRecipeVO(KuveroesVO *value)
{
    // A freed record reads as null here, so setting null after that counts as no change and sends
    // no signal.
    if (m_recipeVO == value)
        return;
    m_recipeVO = value;
    emit recipeVOChanged();
}
