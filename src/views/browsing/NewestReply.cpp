/*
 * Remembers, per shared list, the serial of the request sent last.
 */
#include "views/browsing/NewestReply.h"

namespace {
quint64 s_newest[2] = {0, 0};
}

void NewestReply::sent(List list, quint64 serial)
{
    s_newest[int(list)] = serial;
}

bool NewestReply::isNewest(List list, quint64 serial)
{
    return s_newest[int(list)] == serial;
}
