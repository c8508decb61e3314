#pragma once

#include "views/browsing/PageNumberCell.h"

// A page-number cell of the search results page strip.
class SearchResultPaginationRenderer : public PageNumberCell
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SearchResultPaginationRendererLogic)

public:
    explicit SearchResultPaginationRenderer(QObject *parent = nullptr);
};
