#pragma once

class QObject;

namespace AppWiring {
// Makes the real social-network client and hands it to Platform.
void installSocialClient(QObject *owner);
} // namespace AppWiring
