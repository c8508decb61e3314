#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "shell/View.h"

// The one way a screen shows a message: a modal pop-up with one "OK" button.
// Make a new one for every message and call show(); it frees itself when closed.
// Mode "close" pops the top screen on OK, "pushForward" pushes a new
// CreateRecipePage2; any other text only closes.
class AlertPopUp : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AlertPopUpLogic)
    QML_UNCREATABLE("screens make their pop-ups")
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString navClose READ navClose NOTIFY changed)
    Q_PROPERTY(qreal x READ x NOTIFY changed)
    Q_PROPERTY(qreal y READ y NOTIFY changed)
    Q_PROPERTY(qreal width READ width NOTIFY changed)
    Q_PROPERTY(qreal height READ height NOTIFY changed)
    Q_PROPERTY(QString layout READ layout CONSTANT)

public:
    explicit AlertPopUp(QObject *parent = nullptr);

    void show(const QString &message = QString(), const QString &mode = QString());
    void center();
    void setNavigator(ViewStack *stack);
    Q_INVOKABLE void button1_clickHandler();

    View *activeView() const { return m_activeView; }
    QString message() const { return m_message; }
    QString navClose() const { return m_navClose; }
    ViewStack *navigator() const { return m_navigator; }
    qreal x() const { return m_x; }
    qreal y() const { return m_y; }
    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    bool isOpen() const { return m_open; }
    virtual QString layout() const { return QStringLiteral("AlertPopUp"); }

    // The open pop-ups of the application, oldest first.
    static QList<AlertPopUp *> openPopUps();

signals:
    void changed();
    void closed();

protected:
    void open();
    void close();
    void place(qreal widthRatio, qreal heightRatio, qreal cap);
    // Pops the navigator's top screen; on the application's stack only the
    // screen it was opened over, and nothing once another one is on top.
    void popScreen();

    QPointer<View> m_activeView;
    QPointer<ViewStack> m_navigator;

private:
    QString m_message;
    QString m_navClose;
    qreal m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    qreal m_widthRatio = 0, m_heightRatio = 0, m_cap = 0;
    bool m_open = false;
};
