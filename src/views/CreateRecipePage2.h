#pragma once

#include "views/View.h"

class CreateRecipePage2 : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CreateRecipePage2Logic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit CreateRecipePage2(QObject *parent = nullptr);
};
