#pragma once

#include <QList>
#include <QPair>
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
    // Writes the keys as one unit: a kill at any moment leaves all of them
    // written or none. False when they could not be written and read back;
    // the store then holds what it held before.
    virtual bool setValues(const QList<QPair<QString, QString>> &values) = 0;
    // Removes every key, written through at once. False when the keys may
    // still be there at the next start.
    virtual bool clear() = 0;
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
    bool setValues(const QList<QPair<QString, QString>> &values) override;
    bool clear() override;

    QString fileName() const;
    // Whether file content is a settings file this store can trust.
    static bool looksLikeSettings(const QByteArray &content);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
