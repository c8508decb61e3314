#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class KuveroModelLocator;
class RecipeSearch;
class ServiceRequest;
class View;
class ViewStack;

// A row of the categories list: thumbnail and name. A tap searches recipes
// by the category's name, with the spinner inside this row, and reads the
// reply as the home screen's search does.
class CategoryListItemRenderer : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CategoryListItemRendererLogic)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString imgKuveroSource READ imgKuveroSource NOTIFY dataChanged)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY dataChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY dataChanged)
    Q_PROPERTY(bool busyVisible READ busyVisible NOTIFY busyVisibleChanged)

public:
    explicit CategoryListItemRenderer(QObject *parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant &data);
    QString imgKuveroSource() const { return m_imageSource; }
    QString categoryName() const { return m_categoryName; }
    bool shown() const { return !m_categoryName.isEmpty() || !m_imageSource.isEmpty(); }
    bool busyVisible() const { return m_busyVisible; }
    ViewStack *viewStack() const { return m_viewStack; }
    ServiceRequest *request() const;

    // A tap anywhere on the row.
    Q_INVOKABLE void clickHandler();

signals:
    void dataChanged();
    void busyVisibleChanged();

private:
    void setBusy(bool busy);

    KuveroModelLocator *const kuveroModelLocator;
    RecipeSearch *m_search;
    QPointer<ViewStack> m_viewStack;
    QPointer<View> m_tappedOn;
    QVariant m_data;
    QString m_categoryName;
    QString m_imageSource;
    bool m_busyVisible = false;
};
