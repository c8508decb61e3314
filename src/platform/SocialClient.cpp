/*
 * Posts a callback to the event loop of its context's thread, so it runs after deliver() has
 * returned.
 */
#include "platform/SocialClient.h"

#include <QMetaObject>

void SocialClient::deliver(QObject *context, Callback callback, QVariantMap result, QVariant failure)
{
    if (!context || !callback)
        return;
    QMetaObject::invokeMethod(
        context, [callback = std::move(callback), result = std::move(result), failure = std::move(failure)] { callback(result, failure); },
        Qt::QueuedConnection);
}
