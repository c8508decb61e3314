#pragma once

#include <QByteArray>
#include <optional>

#include "Catalogue.h"
#include "Http.h"
#include "TokenTable.h"

// Who a request speaks for: a random cookie handed out at sign-in, kept
// server-side as its SHA-256 digest with the member and an expiry, so it
// survives a restart of the service and proves nothing once it has expired.
class Sessions
{
public:
    static constexpr qint64 kLifetimeSeconds = 30LL * 24 * 3600;
    static constexpr const char *kCookie = "mksession";

    explicit Sessions(Catalogue &catalogue)
        : m_tokens(catalogue, "sessions", "user_id", kLifetimeSeconds)
    {
    }

    // A new session for the member: the Set-Cookie header's value, or empty
    // when it could not be kept.
    QByteArray open(int userId);
    struct Session
    {
        int member = 0;
        QByteArray key; // the digest that names it, for what belongs to the session itself
    };
    // The live session the request's cookie names.
    std::optional<Session> live(const Http::Request &request);

private:
    TokenTable m_tokens;
};
