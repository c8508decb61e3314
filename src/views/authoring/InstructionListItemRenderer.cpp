/*
 * Binds the shared row logic to the instructionName property.
 */
#include "views/authoring/InstructionListItemRenderer.h"

InstructionListItemRenderer::InstructionListItemRenderer(QObject *parent)
    : LineItemRenderer(flag(), "instructionName", parent)
{
}

RowDeleteFlag &InstructionListItemRenderer::flag()
{
    // Separate from the ingredient rows' flag, so a cross tapped there does not mark a delete
    // here.
    static RowDeleteFlag instance;
    return instance;
}

bool InstructionListItemRenderer::isDelete()
{
    return flag().value();
}

void InstructionListItemRenderer::setIsDelete(bool value)
{
    flag().setValue(value);
}
