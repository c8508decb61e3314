/*
 * Lets QML refer to the search result screen's logic without creating it.
 */
#pragma once

#include "views/View.h"

class SearchResultView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SearchResultViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit SearchResultView(QObject *parent = nullptr);
};
