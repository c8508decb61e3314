/*
 * Gives the categories screen its QML type, CategoriesViewLogic, which QML can't create itself,
 * and its section name.
 */
#pragma once

#include "views/View.h"

class CategoriesView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CategoriesViewLogic)
    QML_UNCREATABLE("made by the view stack")

public:
    explicit CategoriesView(QObject *parent = nullptr);
    QString section() const override { return QStringLiteral("categories"); }
};
