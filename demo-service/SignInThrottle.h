#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <optional>
#include <utility>

// Slows password guessing without holding up anyone else: after a few
// failed sign-ins for one login, or from one peer, each further attempt for
// that login or from that peer waits its turn, a little longer after every
// failure. The wait is a timer on the reply, never a sleep.
class SignInThrottle
{
public:
    struct Rule
    {
        int freeFailures = 3;     // failures before any wait
        int baseDelayMs = 1000;   // the first wait, doubled per further failure
        int maxDelayMs = 16000;
        int maxWaitMs = 60000;    // an attempt that would wait longer is refused
        int forgetAfterMs = 15 * 60 * 1000;
    };

    explicit SignInThrottle(Rule rule);

    // How long to hold this attempt before checking it, in ms; no value
    // when it would wait too long (refuse it at once). Books its turn.
    std::optional<qint64> admit(const QString &login, const QString &peer);
    // Every admitted attempt ends here once checked.
    void concluded(const QString &login, const QString &peer, bool success);

private:
    struct Entry
    {
        int failures = 0;
        int pending = 0;         // admitted, not yet concluded
        qint64 nextAt = 0;       // ms on the clock: the earliest next check
        qint64 lastFailure = 0;
    };
    Entry &entry(const QString &key, qint64 now);
    // The login's entry and the peer's.
    std::pair<Entry &, Entry &> entries(const QString &login, const QString &peer, qint64 now);
    void tidy(qint64 now);
    qint64 gap(const Entry &e) const;
    qint64 now() const { return m_clock.elapsed(); }

    Rule m_rule;
    QElapsedTimer m_clock;
    QHash<QString, Entry> m_entries;
};
