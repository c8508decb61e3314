/*
 * Serves the build-time settings to C++ and QML, with the base URL as the one value that can
 * change at run time. The social addresses are worked out again at each call, so they follow
 * setURL(). To QML the URL is constant, so setURL() belongs before the first layout reads it.
 */
#include "common/MyKuveroUrlConstant.h"

#include <QJSEngine>

#include "MyKuveroBuildSettings.h"

namespace {
QString &baseUrl()
{
    static QString url = QStringLiteral(MYKUVERO_SERVICE_URL);
    return url;
}

// A social address below the build-time base follows the base when it moves.
QString rebased(const QString &address)
{
    const QString builtBase = QStringLiteral(MYKUVERO_SERVICE_URL);
    // With built base B and current base N, B followed by "x" becomes N followed by "x"; other
    // addresses stay as they are.
    if (address.startsWith(builtBase))
        return baseUrl() + address.mid(builtBase.size());
    return address;
}
} // namespace

QString MyKuveroUrlConstant::URL()
{
    return baseUrl();
}

void MyKuveroUrlConstant::setURL(const QString &url)
{
    Q_ASSERT(url.endsWith(QLatin1Char('/')));
    // Adds the slash where the assertion is compiled out.
    baseUrl() = url.endsWith(QLatin1Char('/')) ? url : url + QLatin1Char('/');
}

QString MyKuveroUrlConstant::socialAppId()
{
    return QStringLiteral(MYKUVERO_SOCIAL_APP_ID);
}

QString MyKuveroUrlConstant::socialDialogUrl()
{
    return rebased(QStringLiteral(MYKUVERO_SOCIAL_DIALOG_URL));
}

QString MyKuveroUrlConstant::socialGraphUrl()
{
    return rebased(QStringLiteral(MYKUVERO_SOCIAL_GRAPH_URL));
}

QString MyKuveroUrlConstant::supportEmail()
{
    return QStringLiteral(MYKUVERO_SUPPORT_EMAIL);
}

MyKuveroUrlConstant *MyKuveroUrlConstant::create(QQmlEngine *, QJSEngine *)
{
    static auto *instance = new MyKuveroUrlConstant;
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}
