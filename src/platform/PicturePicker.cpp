#include "platform/PicturePicker.h"

void DialogPicturePicker::pick()
{
    setOpen(true);
}

void DialogPicturePicker::accept(const QUrl &file)
{
    setOpen(false);
    emit picked(file);
}

void DialogPicturePicker::reject()
{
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
