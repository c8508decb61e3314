#include "platform/PicturePicker.h"


#include "platform/Platform.h"
#include "service/FileUpload.h"

void DialogPicturePicker::pick()
{
    setOpen(true);
}

QStringList DialogPicturePicker::nameFilters() const
{
    // Only the picture types the service takes.
    return {tr("Pictures") + QStringLiteral(" (") + FileUpload::pictureNamePatterns().join(QLatin1Char(' '))
            + QLatin1Char(')')};
}

void DialogPicturePicker::accept(const QUrl &file)
{
    setOpen(false);
    // Whatever was chosen is the pick: the screen tells the user when it
    // cannot be used, rather than keeping an earlier photo in silence.
    if (file.isEmpty())
        emit cancelled();
    else
        emit picked(file);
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
