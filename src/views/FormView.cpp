/*
 * Keeps a form's fault line: sayRefusal() passes the service's words to setFaultLabel(), which
 * signals only when the text really changes.
 */
#include "views/FormView.h"

#include "service/ServiceRequest.h"

FormView::FormView(QObject *parent)
    : View(parent)
{
}

void FormView::setFaultLabel(const QString &text)
{
    if (m_faultLabel == text)
        return;
    m_faultLabel = text;
    emit faultLabelChanged();
}

bool FormView::sayRefusal(const ServiceRequest *request)
{
    const QString words = request->refusalText();
    if (words.isEmpty())
        return false;
    setFaultLabel(words);
    return true;
}
