/*
 * Exposes the FAQ screen to QML as FaqViewLogic and names its section faq.
 */
#pragma once

#include "views/View.h"

class FaqView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FaqViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit FaqView(QObject *parent = nullptr);
    QString section() const override { return QStringLiteral("faq"); }
};
