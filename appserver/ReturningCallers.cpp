/*
 * Keeps the awaited connection pointers and a one-shot precise timer: expect stops the timer and
 * resets the set, each arrival removes its connection, and keepWaiting starts the timer only if it
 * is not running, so the wait counts from the first time it is asked. Running out clears the set
 * before calling waitOver.
 */
#include "ReturningCallers.h"

namespace ravlinc::appserver {

namespace {

// Longer than an answer and the next call take on loopback, even with many clients at once.
constexpr int kLongestWaitMs = 1;

} // namespace

ReturningCallers::ReturningCallers(std::function<void()> waitOver)
{
    m_timeout.setSingleShot(true);
    m_timeout.setTimerType(Qt::PreciseTimer);
    m_timeout.setInterval(kLongestWaitMs);
    connect(&m_timeout, &QTimer::timeout, this, [this, waitOver = std::move(waitOver)] {
        m_awaited.clear();
        waitOver();
    });
}

void ReturningCallers::expect(const std::vector<std::shared_ptr<AnswerOutlet>> &connections)
{
    m_timeout.stop();
    m_awaited.clear();
    for (const auto &connection : connections)
        m_awaited.insert(connection.get());
}

bool ReturningCallers::arrived(const AnswerOutlet *connection)
{
    // A call from a connection that is not awaited, or that leaves others still awaited, changes
    // nothing.
    if (!m_awaited.remove(connection) || !m_awaited.isEmpty())
        return false;
    m_timeout.stop();
    return true;
}

bool ReturningCallers::keepWaiting()
{
    if (m_awaited.isEmpty())
        return false;
    if (!m_timeout.isActive())
        m_timeout.start();
    return true;
}

} // namespace ravlinc::appserver
