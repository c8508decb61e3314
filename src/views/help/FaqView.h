#pragma once

#include "shell/View.h"

// The frequently asked questions, with a link to the support e-mail screen.
class FaqView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FaqViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit FaqView(QObject *parent = nullptr);
    QString section() const override { return QStringLiteral("faq"); }

    // Back returns to the home screen, however deep the FAQ was reached.
    Q_INVOKABLE void faqViewBackButton_clickHandler();
    Q_INVOKABLE void supportLink_clickHandler();
};
