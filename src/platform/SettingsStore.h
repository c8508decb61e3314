#pragma once

#include <QString>
#include <memory>
#include <optional>

// The persistent key-value store of the saved login.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // Reads the store afresh. False when it cannot be read (the file is
    // unreadable or not a settings file); callers then do nothing.
    virtual bool load() = 0;
    // No value (std::nullopt) differs from an empty text.
    virtual std::optional<QString> value(const QString &key) const = 0;
    // Written through at once, so that a kill right after loses nothing.
    virtual void setValue(const QString &key, const QString &value) = 0;
    // Removes every key, written through at once.
    virtual void clear() = 0;
};

// QSettings: the user's config file of the application, or a given file.
class QSettingsStore : public SettingsStore
{
public:
    QSettingsStore();
    explicit QSettingsStore(const QString &fileName); // an ini file
    ~QSettingsStore() override;
    bool load() override;
    std::optional<QString> value(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;
    void clear() override;

    QString fileName() const;
    // Whether file content is a settings file this store can trust.
    static bool looksLikeSettings(const QByteArray &content);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
