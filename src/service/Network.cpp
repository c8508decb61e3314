#include "service/Network.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>

namespace {
QPointer<QNetworkAccessManager> s_manager;
int s_timeoutMs = 30000;
} // namespace

QNetworkAccessManager *Network::manager()
{
    if (!s_manager) {
        s_manager = new QNetworkAccessManager(QCoreApplication::instance());
        // No proxy: the service is reached directly, as any phone would.
        s_manager->setProxy(QNetworkProxy::NoProxy);
    }
    return s_manager;
}

int Network::transferTimeoutMs()
{
    return s_timeoutMs;
}

void Network::setTransferTimeoutMs(int ms)
{
    s_timeoutMs = ms;
}
