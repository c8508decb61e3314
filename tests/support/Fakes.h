#pragma once

#include <QList>
#include <QMap>
#include <QQueue>
#include <QUrl>
#include <QVariantMap>

#include "platform/PicturePicker.h"
#include "platform/SettingsStore.h"
#include "platform/SocialClient.h"
#include "platform/UrlOpener.h"

// An in-memory settings store; `loadable` false makes load() fail, and
// `writable` false makes every write and clear fail and change nothing.
class FakeSettingsStore : public SettingsStore
{
public:
    bool load() override { return loadable; }
    std::optional<QString> value(const QString &key) const override
    {
        auto it = values.constFind(key);
        if (it == values.constEnd())
            return std::nullopt;
        return *it;
    }
    void setValue(const QString &key, const QString &value)
    {
        if (writable)
            values.insert(key, value);
    }
    bool setValues(const QList<QPair<QString, QString>> &pairs) override
    {
        for (const auto &[key, value] : pairs)
            setValue(key, value);
        return writable;
    }
    bool clear() override
    {
        if (writable)
            values.clear();
        return writable;
    }

    bool loadable = true;
    bool writable = true;
    QMap<QString, QString> values;
};

class FakeUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

class FakePicturePicker : public PicturePicker
{
    Q_OBJECT
public:
    using PicturePicker::PicturePicker;
    void pick() override { ++pickCount; }
    void choose(const QUrl &file) { emit picked(file); }
    void cancel() { emit cancelled(); }
    int pickCount = 0;
};

// A social client that answers from a script. Each call is logged as one
// line ("init 162784340410725", "login", "api /me/feed POST link=...",
// "disableAutoLogin", "logout <redirect>"); answers come on the next turn of
// the event loop, as a real client's would.
class FakeSocialClient : public SocialClient
{
    Q_OBJECT
public:
    using SocialClient::SocialClient;

    void init(const QString &appId, QObject *context, Callback callback) override;
    void login(QObject *context, Callback callback, const QStringList &permissions, SocialWebView *webView) override;
    void api(const QString &path, QObject *context, Callback callback, const QVariantMap &params,
             const QString &method) override;
    void disableAutoLogin() override { calls.append(QStringLiteral("disableAutoLogin")); }
    void logout(QObject *context, Callback callback, const QString &redirect) override;
    QString accessToken() const override { return token; }

    // A signed-in member's sign-in result.
    static QVariantMap member(const QString &id, const QString &email, const QString &name);

    QVariantMap session;            // what init answers (empty: nobody signed in)
    QString token;                  // the signed-in member's token
    QQueue<QVariantMap> loginResults; // what each login answers, in order (empty when used up)
    bool holdLogin = false;         // keep login unanswered (a user still on the sign-in page)
    QMap<QString, QVariantMap> apiResults; // path -> result (missing: empty, a failure)
    QStringList calls;
    QList<SocialWebView *> loginWebViews;
    QStringList lastPermissions;
};
