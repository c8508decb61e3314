#pragma once

#include "shell/View.h"

// The latest recipes, as the start-up request loaded them. Requests nothing.
class LatestKuveroView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LatestKuveroViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(ObservableList *recipes READ recipes NOTIFY recipesChanged)

public:
    explicit LatestKuveroView(QObject *parent = nullptr);

    ObservableList *recipes() const { return kuveroModelLocator->latestKuveresArray(); }

    // index: the tapped row, -1 when the tap hit no row.
    Q_INVOKABLE void list_clickHandler(int index);
    Q_INVOKABLE void latestKuveroPageBackButton_clickHandler();

signals:
    void recipesChanged();
};
