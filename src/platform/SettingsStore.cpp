#include "platform/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

struct QSettingsStore::Impl
{
    QString fileName;
    QSettings::Format format = QSettings::IniFormat;
    std::unique_ptr<QSettings> settings;

    void open() { settings = std::make_unique<QSettings>(fileName, format); }
};

QSettingsStore::QSettingsStore()
    : d(new Impl)
{
    const QSettings defaults;
    d->fileName = defaults.fileName();
    d->format = defaults.format();
    d->open();
}

QSettingsStore::QSettingsStore(const QString &fileName)
    : d(new Impl)
{
    d->fileName = fileName;
    d->open();
}

QSettingsStore::~QSettingsStore() = default;

QString QSettingsStore::fileName() const
{
    return d->fileName;
}

bool QSettingsStore::load()
{
    // A fresh QSettings: its status is sticky, and the file may have changed.
    d->open();
    d->settings->sync(); // reads the file now, so that status() tells
    // A write that failed earlier in this run (QSettings retries it on every
    // sync) says nothing of what can be read: the file is checked below.
    if (d->settings->status() == QSettings::FormatError)
        return false;
    // QSettings reads broken text as if it were fine, and reports a broken
    // file only the first time the process parses it: check the file itself.
    const QFileInfo info(d->fileName);
    if (!info.exists())
        return true; // nothing saved yet
    QFile file(d->fileName);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    return looksLikeSettings(file.readAll());
}

bool QSettingsStore::looksLikeSettings(const QByteArray &content)
{
    if (content.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(content);
    if (utf8.hasError())
        return false;
    // Each line is blank, a comment, a [section] or a key=value.
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') ? !line.endsWith(u']') : !line.contains(u'='))
            return false;
    }
    return true;
}

std::optional<QString> QSettingsStore::value(const QString &key) const
{
    const QVariant v = d->settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    // An unquoted "a, b" in a hand-edited file reads back as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

bool QSettingsStore::setValues(const QList<QPair<QString, QString>> &values)
{
    QList<QPair<QString, QVariant>> before;
    for (const auto &[key, value] : values) {
        before.append({key, d->settings->value(key)});
        d->settings->setValue(key, value);
    }
    // One sync, and QSettings writes the file through QSaveFile: a new file
    // beside the old one, renamed over it only once it is complete. Its
    // status tells whether the rename happened.
    d->settings->sync();
    if (d->settings->status() == QSettings::NoError)
        return true;
    // Not on disk: forget it here too (QSettings keeps unsaved changes for
    // every QSettings of the file), so nothing reads a sign-in that is not saved.
    for (const auto &[key, old] : before) {
        if (old.isValid())
            d->settings->setValue(key, old);
        else
            d->settings->remove(key);
    }
    d->open();
    return false;
}

bool QSettingsStore::clear()
{
    d->settings->clear();
    d->settings->sync();
    if (d->settings->status() == QSettings::NoError)
        return true;
    // The file cannot be rewritten (a full disk, a read-only folder): take it
    // away, or at least empty it where it lies.
    if (!QFile::remove(d->fileName)) {
        QFile file(d->fileName);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.close();
    }
    d->open();
    const QFileInfo info(d->fileName);
    return !info.exists() || info.size() == 0;
}
