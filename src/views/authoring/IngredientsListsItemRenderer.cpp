/*
 * Binds the shared row logic to the ingredientName property and one delete flag.
 */
#include "views/authoring/IngredientsListsItemRenderer.h"

IngredientsListsItemRenderer::IngredientsListsItemRenderer(QObject *parent)
    : LineItemRenderer(flag(), "ingredientName", parent)
{
}

RowDeleteFlag &IngredientsListsItemRenderer::flag()
{
    // Made on first use and kept until exit, so rows can hold a reference.
    static RowDeleteFlag instance;
    return instance;
}

bool IngredientsListsItemRenderer::isDelete()
{
    return flag().value();
}

void IngredientsListsItemRenderer::setIsDelete(bool value)
{
    flag().setValue(value);
}
