#pragma once

#include <QString>

#include "shell/View.h"

class ServiceRequest;

// A screen with a form and, under it, the line that says why the form (or
// the last line sent) did not go through.
class FormView : public View
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString faultLabel READ faultLabel NOTIFY faultLabelChanged)

public:
    explicit FormView(QObject *parent = nullptr);

    QString faultLabel() const { return m_faultLabel; }

signals:
    void faultLabelChanged();

protected:
    void setFaultLabel(const QString &text);
    // A request the service refused in words: the words go on the form and
    // this answers true; any other fault leaves the form as it is.
    bool sayRefusal(const ServiceRequest *request);

private:
    QString m_faultLabel;
};
