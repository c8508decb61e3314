#pragma once

#include <QtGlobal>

class QNetworkAccessManager;

// The one QNetworkAccessManager (and cookie jar) of the whole app.
namespace Network {
QNetworkAccessManager *manager();

// A request that moves no bytes for this long ends in a fault, so that a
// stalled connection cannot leave a screen waiting for ever.
int transferTimeoutMs();
void setTransferTimeoutMs(int ms);

// Replies larger than this end in a fault instead of filling memory.
constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
} // namespace Network
