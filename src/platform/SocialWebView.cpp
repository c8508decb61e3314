/*
 * Keeps each web view listed in the application stack's webViews from construction to destruction,
 * and signals property changes only when a value differs.
 */
#include "platform/SocialWebView.h"

#include "shell/ViewStack.h"

SocialWebView::SocialWebView(QObject *parent)
    : QObject(parent)
{
    if (ViewStack *stack = ViewStack::application())
        stack->webViews()->append(QVariant::fromValue(static_cast<QObject *>(this)));
}

SocialWebView::~SocialWebView()
{
    if (ViewStack *stack = ViewStack::application()) {
        // The lookup needs the same QObject pointer type that the constructor stored.
        const int index = stack->webViews()->indexOf(QVariant::fromValue(static_cast<QObject *>(this)));
        // The view is not listed if no stack was set when it was made.
        if (index >= 0)
            stack->webViews()->takeAt(index);
    }
}

void SocialWebView::setViewport(const QRect &viewport)
{
    if (m_viewport == viewport)
        return;
    m_viewport = viewport;
    emit viewportChanged();
}

void SocialWebView::setUrl(const QUrl &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

void SocialWebView::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void SocialWebView::reportUrl(const QUrl &url)
{
    // m_url stays as it was: it holds the requested address, not the one the page moved to.
    emit navigated(url);
}
