/*
 * Callbacks queue under the mutex, and the log thread takes all of them at once, syncs with the
 * mutex released, then runs them with the sync's error text. Once finish has stopped the thread,
 * finish itself and any later afterSync sync and run the callbacks on the caller's thread.
 */
#include "LogSyncThread.h"

#include "CallLog.h"

namespace ravlinc::appserver {

LogSyncThread::LogSyncThread(std::unique_ptr<reportcounter::WalFile> log, std::function<void()> idleAgain)
    : m_log(std::move(log)), m_idleAgain(std::move(idleAgain))
{
    // Started in the body, once every member that run touches is initialized; m_thread is also
    // declared last.
    m_thread = std::thread([this] { run(); });
}

LogSyncThread::~LogSyncThread()
{
    finish();
}

void LogSyncThread::afterSync(AfterSync then)
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_stopping) {
            m_waiting.push_back(std::move(then));
            m_wake.notify_one();
            return;
        }
    }
    // Stopping: no thread will take it, so it is synced and run here.
    syncAndRun({std::move(then)});
}

bool LogSyncThread::isIdleElseNotify()
{
    const std::lock_guard lock(m_mutex);
    if (m_stopping || (!m_syncing && m_waiting.empty()))
        return true;
    m_notifyWhenIdle = true;
    return false;
}

void LogSyncThread::finish()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
    // No lock is needed, as the thread has been joined; callbacks queued after its last pass are
    // served here.
    if (!m_waiting.empty())
        syncAndRun(std::exchange(m_waiting, {}));
}

void LogSyncThread::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        if (m_stopping)
            return;
        // Everything committed before it was asked for was written to the log before.
        std::vector<AfterSync> covered = std::exchange(m_waiting, {});
        // m_syncing lets isIdleElseNotify see a sync under way even though m_waiting has just been
        // emptied.
        m_syncing = true;
        lock.unlock();
        const QString problem = sync();
        lock.lock();
        m_syncing = false;
        // Told before the answers go out: a client answered at once must find the log idle.
        if (m_waiting.empty() && std::exchange(m_notifyWhenIdle, false))
            m_idleAgain();
        lock.unlock();
        for (const AfterSync &then : covered)
            then(problem);
        lock.lock();
    }
}

QString LogSyncThread::sync()
{
    const QString problem = m_log->sync();
    if (!problem.isEmpty() && !std::exchange(m_failed, true))
        logLine(problem);
    return problem;
}

void LogSyncThread::syncAndRun(std::vector<AfterSync> waiting)
{
    const QString problem = sync();
    for (const AfterSync &then : waiting)
        then(problem);
}

} // namespace ravlinc::appserver
