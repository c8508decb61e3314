#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// An ingredient line with its id at the service.
class IngredientVO : public QObject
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

signals:
    void ingredientNameChanged();
    void ingredientIdChanged();

private:
    QString m_ingredientName;
    int m_ingredientId = 0;
};
