/*
 * Makes ListOfKuveroDetailView known to QML as ListOfKuveroDetailViewLogic, not creatable from
 * there.
 */
#pragma once

#include "views/View.h"

class ListOfKuveroDetailView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ListOfKuveroDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit ListOfKuveroDetailView(QObject *parent = nullptr);
};
