/*
 * Setters for an instruction step's id and text, which signal only on a real change.
 */
#include "vo/InstructionVO.h"

InstructionVO::InstructionVO(QObject *parent)
    : LineVO(parent)
{
}

void InstructionVO::setInstructionId(int value)
{
    if (m_instructionId == value)
        return;
    m_instructionId = value;
    emit instructionIdChanged();
}

void InstructionVO::setInstructionName(const QString & value)
{
    // Null and "" are equal under ==, so isNull() is compared as well to tell them apart.
    if (m_instructionName == value && m_instructionName.isNull() == value.isNull())
        return;
    m_instructionName = value;
    emit instructionNameChanged();
}
