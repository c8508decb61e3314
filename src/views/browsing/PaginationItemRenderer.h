#pragma once

#include "views/browsing/PageNumberCell.h"

// A page-number cell of the catalogue page strip.
class PaginationItemRenderer : public PageNumberCell
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PaginationItemRendererLogic)

public:
    explicit PaginationItemRenderer(QObject *parent = nullptr);
};
