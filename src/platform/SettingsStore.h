#pragma once

#include <QString>
#include <optional>

// The persistent key-value store of the saved login.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // False when the store cannot be read; callers then do nothing.
    virtual bool load() = 0;
    // No value (std::nullopt) differs from an empty text.
    virtual std::optional<QString> value(const QString &key) const = 0;
    // Written through at once, so that a kill right after loses nothing.
    virtual void setValue(const QString &key, const QString &value) = 0;
    virtual void clear() = 0;
};

// QSettings in the user's config folder.
class QSettingsStore : public SettingsStore
{
public:
    QSettingsStore();
    ~QSettingsStore() override;
    bool load() override;
    std::optional<QString> value(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;
    void clear() override;

private:
    struct Impl;
    Impl *d;
};
