#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Lets the user pick a picture from the device's library. pick() answers
// later with picked(file) or cancelled().
class PicturePicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the app wires its picker")

public:
    using QObject::QObject;
    virtual void pick() = 0;

signals:
    void picked(const QUrl &file);
    void cancelled();
};

// The desktop picker: the presenter shows a QML FileDialog (images only)
// while `open` is true and reports back through accept() / reject().
class DialogPicturePicker : public PicturePicker
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the app wires its picker")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    using PicturePicker::PicturePicker;
    void pick() override;
    bool isOpen() const { return m_open; }
    Q_INVOKABLE void accept(const QUrl &file);
    Q_INVOKABLE void reject();

signals:
    void openChanged();

private:
    void setOpen(bool open);
    bool m_open = false;
};
