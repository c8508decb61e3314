/*
 * Makes LoginPageView known to QML as LoginPageViewLogic, which QML can't create.
 */
#pragma once

#include "views/View.h"

class LoginPageView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginPageViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit LoginPageView(QObject *parent = nullptr);
};
