#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class SocialWebView;

// The social-network client as the app uses it. Every callback gets a result
// (empty when there is none) and a failure the app never reads. A callback is
// bound to a context object and is dropped when that object is gone.
//
// A sign-in result, when a member is signed in, holds "user" with the map
// {"id", "email", "name"}.
class SocialClient : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(const QVariantMap &result, const QVariant &failure)>;

    using QObject::QObject;

    virtual void init(const QString &appId, QObject *context, Callback callback) = 0;
    virtual void login(QObject *context, Callback callback, const QStringList &permissions,
                       SocialWebView *webView)
        = 0;
    virtual void api(const QString &path, QObject *context, Callback callback,
                     const QVariantMap &params = {}, const QString &method = {})
        = 0;
    virtual void disableAutoLogin() = 0;
    virtual void logout(QObject *context, Callback callback, const QString &redirect) = 0;
    // The signed-in member's token, the proof a service asks for; empty when
    // no one is signed in.
    virtual QString accessToken() const { return {}; }

    // The permission list every sign-in asks for.
    static QStringList permissions()
    {
        return {QStringLiteral("user_birthday"), QStringLiteral("read_stream"),
                QStringLiteral("publish_stream"), QStringLiteral("user_about_me"),
                QStringLiteral("email")};
    }

protected:
    // Runs the callback later, on the UI thread, if its context still lives.
    static void deliver(QObject *context, Callback callback, QVariantMap result,
                        QVariant failure = {});
};
