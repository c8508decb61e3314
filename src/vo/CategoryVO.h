/*
 * Holds a category's name and image address as properties that QML can bind to. Logic code creates
 * the object and fills it through the setters, and each setter's signal makes the bindings read
 * again.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One of the fixed recipe categories.
class CategoryVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records are made by the logic")
    Q_PROPERTY(QString categoryName READ categoryName WRITE setCategoryName NOTIFY categoryNameChanged)
    Q_PROPERTY(QString categoryImageURL READ categoryImageURL WRITE setCategoryImageURL NOTIFY categoryImageURLChanged)

public:
    explicit CategoryVO(QObject *parent = nullptr);
    QString categoryName() const { return m_categoryName; }
    void setCategoryName(const QString & value);
    QString categoryImageURL() const { return m_categoryImageURL; }
    void setCategoryImageURL(const QString & value);

signals:
    void categoryNameChanged();
    void categoryImageURLChanged();

private:
    // Both texts start null, which the setters keep distinct from "".
    QString m_categoryName;
    QString m_categoryImageURL;
};
