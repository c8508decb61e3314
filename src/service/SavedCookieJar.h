#pragma once

#include <QNetworkCookieJar>
#include <QString>

// The app's cookie jar, kept in a private file (mode 0600) in the app's data
// folder beside the saved login, so that a sign-in restored after a restart
// still speaks for its member. Session cookies are kept too: that is the
// point. Every change is written at once, so a killed app loses nothing.
class SavedCookieJar : public QNetworkCookieJar
{
    Q_OBJECT

public:
    explicit SavedCookieJar(const QString &fileName, QObject *parent = nullptr);

    // The jar of the app's one network manager, from the default file.
    static void install();
    // Sign-out: the installed jar forgets every cookie and its file goes.
    static void forgetSaved();
    static QString defaultFileName();

    bool setCookiesFromUrl(const QList<QNetworkCookie> &cookies, const QUrl &url) override;
    bool deleteCookie(const QNetworkCookie &cookie) override;
    void clear();

private:
    void load();
    void save() const;

    QString m_fileName;
};
