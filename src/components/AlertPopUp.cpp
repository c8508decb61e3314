/*
 * Keeps the state and geometry of a modal pop-up and enters it in the application stack's pop-up
 * list, from which it is shown. show() notes the active view, places the pop-up and then opens it;
 * the OK button acts on the navigator according to the mode and closes. Without an application
 * stack it still opens and closes, but is in no list.
 */
#include "components/AlertPopUp.h"

#include "shell/ViewStack.h"
#include "shell/View.h"

AlertPopUp::AlertPopUp(QObject *parent)
    : QObject(parent)
{
}

void AlertPopUp::show(const QString &message, const QString &mode)
{
    ViewStack *stack = ViewStack::application();
    m_activeView = stack ? stack->activeView() : nullptr;
    m_message = message;
    m_navClose = mode;
    center();
    open();
}

void AlertPopUp::center()
{
    place(0.7, 0.4, 200);
}

void AlertPopUp::place(qreal widthRatio, qreal heightRatio, qreal cap)
{
    // In 160-dpi units: the presenter scales them with the rest of the layout.
    m_widthRatio = widthRatio;
    // Kept so that a change of screen size repeats the latest placing, including that of a
    // subclass with its own ratios.
    m_heightRatio = heightRatio;
    m_cap = cap;
    ViewStack *stack = ViewStack::application();
    const qreal screenWidth = stack ? stack->screenWidth() : 320;
    const qreal screenHeight = stack ? stack->screenHeight() : 480;
    m_width = widthRatio * screenWidth;
    m_height = heightRatio * screenHeight;
    // A cap of 0 means no limit. On a 320 by 480 screen, 0.7, 0.4 and 200 give 224 by 192, capped
    // to 200 by 192, at x 60 and y 144.
    if (cap > 0) {
        m_width = qMin(m_width, cap);
        m_height = qMin(m_height, cap);
    }
    m_x = screenWidth / 2 - m_width / 2;
    m_y = screenHeight / 2 - m_height / 2;
    emit changed();
}

void AlertPopUp::setNavigator(ViewStack *stack)
{
    // The first navigator stays: one set before OK is pressed wins over the application's stack.
    if (!m_navigator)
        m_navigator = stack;
}

void AlertPopUp::button1_clickHandler()
{
    setNavigator(ViewStack::application());
    if (m_navClose == QLatin1String("close")) {
        popScreen();
    } else if (m_navClose == QLatin1String("pushForward") && m_navigator) {
        // Like popScreen(): on the application's stack only over its own screen.
        if (m_navigator != ViewStack::application())
            m_navigator->pushView(QStringLiteral("CreateRecipePage2"));
        else
            m_navigator->pushViewFrom(m_activeView, QStringLiteral("CreateRecipePage2"));
    }
    close();
}

void AlertPopUp::popScreen()
{
    if (m_navigator && m_navigator != ViewStack::application())
        m_navigator->popView();
    else if (m_navigator)
        m_navigator->popViewFrom(m_activeView);
}

void AlertPopUp::open()
{
    if (m_open)
        return;
    m_open = true;
    if (ViewStack *stack = ViewStack::application()) {
        setParent(stack);
        // Turning the device keeps an open pop-up centred, sized as before.
        connect(stack, &ViewStack::screenSizeChanged, this,
                [this] { place(m_widthRatio, m_heightRatio, m_cap); });
        stack->popups()->append(QVariant::fromValue(static_cast<QObject *>(this)));
    }
}

void AlertPopUp::close()
{
    if (!m_open)
        return;
    // Cleared before closed() is emitted, so a handler that calls close() again returns at once.
    m_open = false;
    if (ViewStack *stack = ViewStack::application()) {
        const int index = stack->popups()->indexOf(QVariant::fromValue(static_cast<QObject *>(this)));
        if (index >= 0)
            stack->popups()->takeAt(index);
    }
    emit closed();
    // Deletion waits for the event loop because callers still use the object after close(), as
    // AlertWithButton does with popScreen().
    deleteLater();
}

QList<AlertPopUp *> AlertPopUp::openPopUps()
{
    // A separate list, so callers may close pop-ups while going through it.
    QList<AlertPopUp *> out;
    if (ViewStack *stack = ViewStack::application()) {
        for (const QVariant &item : stack->popups()->items()) {
            if (auto *popup = qobject_cast<AlertPopUp *>(item.value<QObject *>()))
                out.append(popup);
        }
    }
    return out;
}
