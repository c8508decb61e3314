/*
 * Gives the common line interface an ingredient's own text and id. Code that knows only LineVO and
 * QML that binds to the ingredient properties work on the same two fields, while the sending state
 * stays in the base class.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "vo/LineVO.h"

// An ingredient line with its id at the service.
class IngredientVO : public LineVO
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records are made by the logic")
    Q_PROPERTY(QString ingredientName READ ingredientName WRITE setIngredientName NOTIFY ingredientNameChanged)
    Q_PROPERTY(int ingredientId READ ingredientId WRITE setIngredientId NOTIFY ingredientIdChanged)

public:
    explicit IngredientVO(QObject *parent = nullptr);
    QString ingredientName() const { return m_ingredientName; }
    void setIngredientName(const QString & value);
    int ingredientId() const { return m_ingredientId; }
    void setIngredientId(int value);

    // The overrides go through the named accessors, so setLineId(7) also emits ingredientIdChanged
    // and bindings follow.
    int lineId() const override { return ingredientId(); }
    void setLineId(int id) override { setIngredientId(id); }
    QString lineName() const override { return ingredientName(); }
    void setLineName(const QString &name) override { setIngredientName(name); }

signals:
    void ingredientNameChanged();
    void ingredientIdChanged();

private:
    QString m_ingredientName;
    // 0 marks a line that has no id from the service yet.
    int m_ingredientId = 0;
};
