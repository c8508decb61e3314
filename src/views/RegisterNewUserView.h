/*
 * A View subclass that QML can name but not create, with nothing added to the base.
 */
#pragma once

#include "views/View.h"

class RegisterNewUserView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RegisterNewUserViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit RegisterNewUserView(QObject *parent = nullptr);
};
