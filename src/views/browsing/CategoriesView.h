#pragma once

#include "shell/View.h"

// The fixed recipe categories; a row searches recipes by its name.
class CategoriesView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CategoriesViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(ObservableList *categories READ categories CONSTANT)

public:
    explicit CategoriesView(QObject *parent = nullptr);
    QString section() const override { return QStringLiteral("categories"); }

    ObservableList *categories() const { return kuveroModelLocator->categoriesArrayCol(); }

    Q_INVOKABLE void categoriesViewBackButton_clickHandler();
};
