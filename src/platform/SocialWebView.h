#pragma once

#include <QObject>
#include <QRect>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The sign-in web view: a viewport and an address. The screen that starts a
// sign-in owns it; the presenter draws every live one over the window, and the
// social client watches its address for the redirect. Deleting it disposes of it.
// The viewport is in window pixels; the client hides the view (shown = false)
// once its sign-in has ended.
class SocialWebView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screens that sign in")
    Q_PROPERTY(QRect viewport READ viewport WRITE setViewport NOTIFY viewportChanged)
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool shown READ isShown WRITE setShown NOTIFY shownChanged)

public:
    explicit SocialWebView(QObject *parent = nullptr);
    ~SocialWebView() override;

    QRect viewport() const { return m_viewport; }
    void setViewport(const QRect &viewport);
    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    bool isShown() const { return m_shown; }
    void setShown(bool shown);

    // The presenter reports each address the page moves to.
    Q_INVOKABLE void reportUrl(const QUrl &url);

signals:
    void viewportChanged();
    void urlChanged();
    void shownChanged();
    void navigated(const QUrl &url);

private:
    QRect m_viewport;
    QUrl m_url;
    bool m_shown = true;
};
