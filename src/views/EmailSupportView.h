/*
 * Makes EmailSupportView known to QML as EmailSupportViewLogic, which QML can't create.
 */
#pragma once

#include "views/View.h"

class EmailSupportView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EmailSupportViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit EmailSupportView(QObject *parent = nullptr);
};
