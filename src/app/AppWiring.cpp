#include "app/AppWiring.h"

#include <QtGlobal>

#include "platform/Platform.h"

void AppWiring::installSocialClient(QObject *owner)
{
    Q_UNUSED(owner);
    // TODO(social): the real client.
}
