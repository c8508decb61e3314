/*
 * Hands a screen's navigation to its stack with the screen itself as sender, which lets the stack
 * refuse it when another screen is on top. Until attach() has run, push() and pop() return false.
 */
#include "shell/View.h"

View::View(QObject *parent)
    : QObject(parent)
    , kuveroModelLocator(KuveroModelLocator::getInstance())
{
}

void View::attach(ViewStack *stack, const QString &kind, const QVariant &data)
{
    m_viewStack = stack;
    m_kind = kind;
    m_data = data;
}

bool View::push(const QString &kind, const QVariant &data, ViewStack::Transition transition)
{
    return m_viewStack && m_viewStack->pushViewFrom(this, kind, data, transition);
}

bool View::pop(ViewStack::Transition transition)
{
    return m_viewStack && m_viewStack->popViewFrom(this, transition);
}

void View::popToFirst()
{
    // Also covers a missing stack, so the pointer is valid below.
    if (isOnTop())
        m_viewStack->popToFirstView();
}

void View::homeButton_clickHandler()
{
    popToFirst();
}

void View::categoriesButton_clickHandler()
{
    push(QStringLiteral("CategoriesView"));
}

void View::glossaryButton_clickHandler()
{
    push(QStringLiteral("GlossaryView"));
}

void View::faqButton_clickHandler()
{
    push(QStringLiteral("FaqView"));
}

void View::showBusy()
{
    // Calls are not counted: one hideBusy() ends any number of showBusy() calls.
    if (m_busyVisible)
        return;
    m_busyVisible = true;
    emit busyVisibleChanged();
}

void View::hideBusy()
{
    if (!m_busyVisible)
        return;
    m_busyVisible = false;
    emit busyVisibleChanged();
}
