/*
 * Makes LoginUserView known to QML as LoginUserViewLogic, not creatable from there.
 */
#pragma once

#include "views/View.h"

class LoginUserView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginUserViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit LoginUserView(QObject *parent = nullptr);
};
