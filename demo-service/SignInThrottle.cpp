/*
 * Spaces out sign-in attempts by login and by peer, each with its own entry in one table. admit()
 * books a slot and returns the wait in milliseconds, or no value when the wait would be too long.
 * Each admitted attempt needs one concluded() call, which lowers the pending counts and records a
 * failure or clears the login.
 */
#include "SignInThrottle.h"

namespace {
QString loginKey(const QString &login)
{
    return QStringLiteral("login:") + login.toCaseFolded();
}
QString peerKey(const QString &peer)
{
    return QStringLiteral("peer:") + peer;
}
} // namespace

SignInThrottle::SignInThrottle(Rule rule)
    : m_rule(rule)
{
    m_clock.start();
}

void SignInThrottle::tidy(qint64 now)
{
    // Old entries go, so the table cannot grow without end.
    if (m_entries.size() <= 10000)
        return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Entries with an attempt pending or a booked slot still ahead must stay.
        if (it->pending == 0 && now - it->lastFailure > m_rule.forgetAfterMs && it->nextAt <= now)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

SignInThrottle::Entry &SignInThrottle::entry(const QString &key, qint64 now)
{
    Entry &e = m_entries[key];
    if (e.failures > 0 && now - e.lastFailure > m_rule.forgetAfterMs)
        e.failures = 0;
    return e;
}

std::pair<SignInThrottle::Entry &, SignInThrottle::Entry &>
SignInThrottle::entries(const QString &login, const QString &peer, qint64 now)
{
    entry(loginKey(login), now);
    entry(peerKey(peer), now);
    // Both are made first: no insertion from here on, so both references stay valid.
    return {m_entries[loginKey(login)], m_entries[peerKey(peer)]};
}

qint64 SignInThrottle::gap(const Entry &e) const
{
    // Attempts still being checked count as failures until they are known.
    const int count = e.failures + e.pending;
    if (count < m_rule.freeFailures)
        return 0;
    // With 2 free failures, a count of 5 gives 3 doublings, eight times the base delay, unless the
    // maximum is lower.
    const int doublings = qMin(count - m_rule.freeFailures, 16);
    return qMin<qint64>(qint64(m_rule.baseDelayMs) << doublings, m_rule.maxDelayMs);
}

std::optional<qint64> SignInThrottle::admit(const QString &login, const QString &peer)
{
    const qint64 t = now();
    tidy(t);
    auto [byLogin, byPeer] = entries(login, peer, t);
    const qint64 at = qMax(t, qMax(byLogin.nextAt, byPeer.nextAt));
    if (at - t > m_rule.maxWaitMs)
        return std::nullopt;
    for (Entry *e : {&byLogin, &byPeer}) {
        // Runs before pending is raised, so gap() counts only the attempts ahead of this one.
        e->nextAt = qMax(e->nextAt, at + gap(*e));
        ++e->pending;
    }
    return at - t;
}

void SignInThrottle::concluded(const QString &login, const QString &peer, bool success)
{
    const qint64 t = now();
    auto [byLogin, byPeer] = entries(login, peer, t);
    for (Entry *e : {&byLogin, &byPeer}) {
        e->pending = qMax(0, e->pending - 1);
        if (!success) {
            ++e->failures;
            e->lastFailure = t;
            e->nextAt = qMax(e->nextAt, t + gap(*e));
        }
    }
    // The peer keeps its failures, so one good login does not clear those made against others.
    if (success) {
        // The member got in: their login owes nothing more.
        byLogin.failures = 0;
        byLogin.nextAt = qMin(byLogin.nextAt, t);
    }
}
