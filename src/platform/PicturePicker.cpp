#include "platform/PicturePicker.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include "platform/Platform.h"

void DialogPicturePicker::pick()
{
    setOpen(true);
}

QStringList DialogPicturePicker::nameFilters() const
{
    return {tr("Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.webp)")};
}

bool DialogPicturePicker::isPicture(const QUrl &file)
{
    if (!file.isLocalFile())
        return false;
    const QFileInfo info(file.toLocalFile());
    if (!info.isFile())
        return false;
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchContent).name().startsWith(QLatin1String("image/"));
}

void DialogPicturePicker::accept(const QUrl &file)
{
    setOpen(false);
    if (isPicture(file))
        emit picked(file);
    else
        emit cancelled();
}

void DialogPicturePicker::reject()
{
    if (!m_open)
        return; // the dialog closing after the choice was already made
    setOpen(false);
    emit cancelled();
}

void DialogPicturePicker::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    emit openChanged();
}

DialogPicturePicker *PicturePickerSeam::dialog() const
{
    return qobject_cast<DialogPicturePicker *>(Platform::picturePicker());
}
