#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Lets the user pick a picture from the device's library. pick() answers
// later with picked(file) or cancelled().
class PicturePicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the app wires its picker")

public:
    using QObject::QObject;
    // Whether this device can browse its pictures at all.
    virtual bool canBrowse() const { return true; }
    virtual void pick() = 0;

signals:
    void picked(const QUrl &file);
    void cancelled();
};

// The desktop picker: the presenter shows a QML FileDialog (the picture
// types the service takes)
// while `open` is true and reports back through accept() / reject().
class DialogPicturePicker : public PicturePicker
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the app wires its picker")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    using PicturePicker::PicturePicker;
    void pick() override;
    bool isOpen() const { return m_open; }
    QStringList nameFilters() const;
    // Any file chosen is the pick; the screen judges whether it can be used.
    Q_INVOKABLE void accept(const QUrl &file);
    Q_INVOKABLE void reject();

signals:
    void openChanged();

private:
    void setOpen(bool open);
    bool m_open = false;
};

// How the presenter reaches the app's picker: `dialog` is the desktop picker
// when that is the one wired, else null (and no dialog is drawn).
class PicturePickerSeam : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(DialogPicturePicker *dialog READ dialog CONSTANT)

public:
    using QObject::QObject;
    static PicturePickerSeam *create(QQmlEngine *, QJSEngine *) { return new PicturePickerSeam; }
    DialogPicturePicker *dialog() const;
};
