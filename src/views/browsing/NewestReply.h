#pragma once

#include <QtGlobal>

// Several requests can fill one shared list at once (page moves, page-number
// cells, searches from the home screen and from the category rows). Only the
// reply to the newest of them may fill it: an older reply would mix another
// page, or another search, into the list on show.
namespace NewestReply {
enum class List { SearchResults, Catalogue };

// A request for `list` has left with this serial (ServiceRequest::send).
void sent(List list, quint64 serial);
// The reply with this serial answers the newest request for `list`.
bool isNewest(List list, quint64 serial);
} // namespace NewestReply
