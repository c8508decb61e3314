#pragma once

#include "service/Network.h"

// Puts the transfer timeout and deadline back as they were when it goes,
// however the test ends, so a test can shorten them for itself.
class TransferLimitsGuard
{
public:
    TransferLimitsGuard() = default;
    ~TransferLimitsGuard()
    {
        Network::setTransferTimeoutMs(m_timeoutMs);
        Network::setTransferDeadlineMs(m_deadlineMs);
    }
    TransferLimitsGuard(const TransferLimitsGuard &) = delete;
    TransferLimitsGuard &operator=(const TransferLimitsGuard &) = delete;

private:
    const int m_timeoutMs = Network::transferTimeoutMs();
    const int m_deadlineMs = Network::transferDeadlineMs();
};
