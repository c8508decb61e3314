/*
 * Exposes the home screen to QML as NewHomeViewLogic, not creatable there, and names its section
 * home.
 */
#pragma once

#include "views/View.h"

class NewHomeView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NewHomeViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit NewHomeView(QObject *parent = nullptr);
    QString section() const override { return QStringLiteral("home"); }
};
