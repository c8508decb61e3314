#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "vo/KuveroesVO.h"

// Holder of the recipe the edit screen saved last.
class CreateRecipeVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records are made by the logic")
    Q_PROPERTY(KuveroesVO *recipeVO READ recipeVO WRITE setRecipeVO NOTIFY recipeVOChanged)

public:
    explicit CreateRecipeVO(QObject *parent = nullptr);
    KuveroesVO *recipeVO() const { return m_recipeVO; }
    void setRecipeVO(KuveroesVO *value);

signals:
    void recipeVOChanged();

private:
    QPointer<KuveroesVO> m_recipeVO; // the record lives in a list that may free it
};
