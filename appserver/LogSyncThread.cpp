#include "LogSyncThread.h"

namespace ravlinc::appserver {

LogSyncThread::LogSyncThread(std::unique_ptr<reportcounter::WalFile> log) : m_log(std::move(log))
{
    m_thread = std::thread([this] { run(); });
}

LogSyncThread::~LogSyncThread()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

quint64 LogSyncThread::request()
{
    quint64 number = 0;
    {
        const std::lock_guard lock(m_mutex);
        number = ++m_requested;
    }
    m_wake.notify_one();
    return number;
}

QString LogSyncThread::syncNow()
{
    return m_log->sync();
}

void LogSyncThread::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_requested > m_covered; });
        if (m_stopping)
            return;
        // Everything committed before this request was written to the log before it was made.
        const quint64 number = m_requested;
        lock.unlock();
        const QString problem = m_log->sync();
        // Queued to the event loop's thread, where the service lives.
        emit synced(number, problem);
        lock.lock();
        m_covered = number;
    }
}

} // namespace ravlinc::appserver
