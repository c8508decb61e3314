/*
 * Exposes the glossary entry screen to QML as GlossaryDetailViewLogic, which QML can't create.
 */
#pragma once

#include "views/View.h"

class GlossaryDetailView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GlossaryDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit GlossaryDetailView(QObject *parent = nullptr);
};
