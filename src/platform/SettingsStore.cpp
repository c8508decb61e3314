#include "platform/SettingsStore.h"

#include <QSettings>

struct QSettingsStore::Impl
{
    QSettings settings;
};

QSettingsStore::QSettingsStore()
    : d(new Impl)
{
}

QSettingsStore::~QSettingsStore()
{
    delete d;
}

bool QSettingsStore::load()
{
    d->settings.sync();
    return d->settings.status() == QSettings::NoError;
}

std::optional<QString> QSettingsStore::value(const QString &key) const
{
    const QVariant v = d->settings.value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

void QSettingsStore::setValue(const QString &key, const QString &value)
{
    d->settings.setValue(key, value);
    d->settings.sync();
}

void QSettingsStore::clear()
{
    d->settings.clear();
    d->settings.sync();
}
