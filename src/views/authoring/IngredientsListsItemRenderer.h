#pragma once

#include "views/authoring/LineItemRenderer.h"

// A row of an editable ingredient list (shows ingredientName).
class IngredientsListsItemRenderer : public LineItemRenderer
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IngredientsListsItemRendererLogic)

public:
    explicit IngredientsListsItemRenderer(QObject *parent = nullptr);

    // The flag of this row class, shared by all its rows.
    static bool isDelete();
    static void setIsDelete(bool value);
    static RowDeleteFlag &flag();
};
