#pragma once

#include "views/recipe/EmailComposeView.h"

// Writes to support: the recipient is prefilled with the support address.
class EmailSupportView : public EmailComposeView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EmailSupportViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit EmailSupportView(QObject *parent = nullptr);

    void creationComplete() override;
};
