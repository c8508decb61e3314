/*
 * Creates a WebSocialClient with the given owner and registers it with Platform.
 */
#include "app/AppWiring.h"

#include <QObject>

#include "platform/Platform.h"
#include "platform/WebSocialClient.h"

void AppWiring::installSocialClient(QObject *owner)
{
    Platform::setSocialClient(new WebSocialClient(owner));
}
