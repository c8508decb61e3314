#pragma once

#include "service/ServiceRequest.h"

// "Busy until settled" for a control whose action sends a request: the action
// runs once, then the control ignores presses while the request it sent has
// neither its result nor its fault. A control whose action pushes or pops needs
// nothing here: the view stack holds input while a slide runs and keeps the
// second press of a double tap from the screen the first press brought on top.
namespace Settle {
inline bool busy(const ServiceRequest *request)
{
    return request && request->pendingCount() > 0;
}
} // namespace Settle
