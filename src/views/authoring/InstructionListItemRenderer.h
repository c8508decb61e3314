#pragma once

#include "views/authoring/LineItemRenderer.h"

// A row of an editable instruction list (shows instructionName).
class InstructionListItemRenderer : public LineItemRenderer
{
    Q_OBJECT
    QML_NAMED_ELEMENT(InstructionListItemRendererLogic)

public:
    explicit InstructionListItemRenderer(QObject *parent = nullptr);

    // The flag of this row class, shared by all its rows.
    static bool isDelete();
    static void setIsDelete(bool value);
    static RowDeleteFlag &flag();
};
