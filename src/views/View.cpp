/*
 * Gives screens their shared base: the model locator, navigation by kind string and a busy flag.
 * The navigation handlers use the stack pointer unchecked, so attach must run before a button can
 * be tapped.
 */
#include "views/View.h"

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

void View::homeButton_clickHandler()
{
    m_viewStack->popToFirstView();
}

void View::categoriesButton_clickHandler()
{
    m_viewStack->pushView(QStringLiteral("CategoriesView"));
}

void View::glossaryButton_clickHandler()
{
    m_viewStack->pushView(QStringLiteral("GlossaryView"));
}

void View::faqButton_clickHandler()
{
    m_viewStack->pushView(QStringLiteral("FaqView"));
}

void View::showBusy()
{
    // Repeated calls don't nest or signal again: one hideBusy ends several showBusy calls.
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
