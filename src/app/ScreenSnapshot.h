#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A still picture of the window, taken at once. The presenter slides it out
// in place of a screen that is already gone (a covered screen is destroyed
// before its successor is drawn).
class ScreenSnapshot : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

public:
    explicit ScreenSnapshot(QQuickItem *parent = nullptr);

    bool hasPicture() const { return !m_picture.isNull(); }
    // Renders the window as it stands now; hidden items are not in it.
    Q_INVOKABLE void capture();
    Q_INVOKABLE void clear();

    void paint(QPainter *painter) override;

signals:
    void pictureChanged();

private:
    QImage m_picture;
};
