#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "Catalogue.h"

// The pictures the service hands out: food illustrations it draws itself
// (the same picture for the same id every time) and the photos members
// upload. Every picture is served as a JPEG from a cache file.
class Pictures
{
public:
    static constexpr qint64 kMaxUploadBytes = 8 * 1024 * 1024;
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 360;

    explicit Pictures(Catalogue &catalogue)
        : m_catalogue(catalogue)
    {
    }

    // The JPEG of picture `id` when `name` is its file name; no value otherwise.
    std::optional<QByteArray> jpeg(int id, const QString &name);

    enum class UploadError { None, NotAnImage, TooLarge, Storage };
    struct Upload
    {
        UploadError error = UploadError::None;
        int pictureId = 0;
    };
    // Keeps a member's photo: only PNG, JPEG, GIF and WebP files that decode.
    Upload store(const QByteArray &data, const QString &originalName);

    // Drawn illustration: `style` is a category id (1..20), a glossary entry
    // (kind "glossary") or 0 for a plain plate.
    static QImage draw(const QString &kind, int style, int id);
    static const char *imageFormat(const QByteArray &data); // "png", "jpg", "gif", "webp" or nullptr

private:
    QString cacheFile(int id) const;
    QString insideDataDir(const QString &relative) const; // empty when it would leave the folder
    // A regular file's bytes below the data folder; no value for anything else.
    std::optional<QByteArray> readInside(const QString &relative) const;

    Catalogue &m_catalogue;
};
