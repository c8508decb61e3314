/*
 * Mirrors a network manager's cookies to a text file, one cookie per line, so they survive a
 * restart. Construction loads the file; a change made through setCookiesFromUrl or deleteCookie
 * rewrites it whole from memory. install() gives the jar to the manager and remembers it, so that
 * forgetSaved() can reach it later.
 */
#include "service/SavedCookieJar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

#include "service/Network.h"

namespace {
// The manager owns the jar, so this guarded pointer turns null when the jar is destroyed, and
// forgetSaved() then does nothing.
QPointer<SavedCookieJar> s_installed;
constexpr qint64 kMaxFileBytes = 256 * 1024;

// A session cookie is kept whatever the time: that is the point.
bool expired(const QNetworkCookie &cookie, const QDateTime &now)
{
    return !cookie.isSessionCookie() && cookie.expirationDate() < now;
}
} // namespace

SavedCookieJar::SavedCookieJar(const QString &fileName, QObject *parent)
    : QNetworkCookieJar(parent)
    , m_fileName(fileName)
{
    load();
}

QString SavedCookieJar::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cookies");
}

void SavedCookieJar::install()
{
    QNetworkAccessManager *manager = Network::manager();
    auto *jar = new SavedCookieJar(defaultFileName());
    manager->setCookieJar(jar); // the manager adopts it
    s_installed = jar;
}

void SavedCookieJar::forgetSaved()
{
    if (s_installed)
        s_installed->clear();
}

bool SavedCookieJar::setCookiesFromUrl(const QList<QNetworkCookie> &cookies, const QUrl &url)
{
    const bool changed = QNetworkCookieJar::setCookiesFromUrl(cookies, url);
    if (changed)
        save();
    return changed;
}

bool SavedCookieJar::deleteCookie(const QNetworkCookie &cookie)
{
    const bool deleted = QNetworkCookieJar::deleteCookie(cookie);
    if (deleted)
        save();
    return deleted;
}

void SavedCookieJar::clear()
{
    // This goes past the overrides, so no save runs and the file can simply be removed.
    setAllCookies({});
    QFile::remove(m_fileName);
}

void SavedCookieJar::load()
{
    QFile file(m_fileName);
    const QFileInfo info(m_fileName);
    // With no file, or one over the cap, the jar just starts empty.
    if (!info.isFile() || info.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly))
        return;
    QList<QNetworkCookie> cookies;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QByteArray &line : file.readAll().split('\n')) {
        for (const QNetworkCookie &cookie : QNetworkCookie::parseCookies(line)) {
            // A kept cookie names its host; an expired one is dropped.
            if (cookie.domain().isEmpty() || expired(cookie, now))
                continue;
            cookies.append(cookie);
        }
    }
    setAllCookies(cookies);
}

void SavedCookieJar::save() const
{
    // A jar without a file name lives in memory only.
    if (m_fileName.isEmpty())
        return;
    QByteArray text;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QNetworkCookie &cookie : allCookies()) {
        if (expired(cookie, now))
            continue;
        // The full form carries the domain, without which load() would drop the cookie.
        text += cookie.toRawForm(QNetworkCookie::Full) + '\n';
    }
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    // QSaveFile replaces the target only at commit(), so an interrupted write leaves the previous
    // cookies intact.
    QSaveFile out(m_fileName);
    // Private from the first byte: the file holds what proves who signs in.
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(text);
    out.commit();
}
