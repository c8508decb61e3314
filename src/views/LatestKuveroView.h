/*
 * Makes LatestKuveroView known to QML as LatestKuveroViewLogic, which QML can't create.
 */
#pragma once

#include "views/View.h"

class LatestKuveroView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LatestKuveroViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit LatestKuveroView(QObject *parent = nullptr);
};
