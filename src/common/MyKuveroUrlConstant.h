#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The build-time settings. URL is the service base URL and ends in "/";
// every endpoint and picture address is formed from it.
//
// The base URL can be pointed elsewhere at start (tests and the demo run use
// a local service on a free port); the social addresses that sit below the
// build-time base URL move with it.
class MyKuveroUrlConstant : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString URL READ URL CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)

public:
    static QString URL();
    static void setURL(const QString &url); // must end in "/"

    static QString shareLinkBase() { return URL() + QStringLiteral("top/detail/"); }
    static QString socialAppId();
    static QString socialDialogUrl();
    static QString socialGraphUrl();
    static QString supportEmail();

    static MyKuveroUrlConstant *create(QQmlEngine *, QJSEngine *);

private:
    MyKuveroUrlConstant() = default; // QML takes the one instance through create()
};
