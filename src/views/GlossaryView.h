/*
 * Exposes the glossary screen to QML as GlossaryViewLogic, not creatable there, and names its
 * section glossary.
 */
#pragma once

#include "views/View.h"

class GlossaryView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GlossaryViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit GlossaryView(QObject *parent = nullptr);
    QString section() const override { return QStringLiteral("glossary"); }
};
