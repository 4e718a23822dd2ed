#pragma once
// Syncs the service's write-ahead log on a thread of its own, so that the event loop runs the
// next calls while the disk takes the last commit. What waits for a sync runs on this thread
// as soon as a sync begun after it was asked for has finished (the answers of a group go out
// from here); everything asked for while a sync is under way shares the next one.

#include "outside/reportcounter/WalFile.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ravlinc::appserver {

class LogSyncThread {
public:
    // Given the sync's error text, empty when the commits reached the disk.
    using AfterSync = std::function<void(const QString &problem)>;

    // `idleAgain` is called on the log thread when a sync ends that `isIdleElseNotify` found under way.
    LogSyncThread(std::unique_ptr<reportcounter::WalFile> log, std::function<void()> idleAgain);
    ~LogSyncThread();
    LogSyncThread(const LogSyncThread &) = delete;
    LogSyncThread &operator=(const LogSyncThread &) = delete;

    // Runs `then` on the log thread once every commit made so far is on disk (once finished,
    // on the caller's thread after a sync of its own).
    void afterSync(AfterSync then);
    // True when no sync is under way or asked for: one asked for now starts at once. Otherwise
    // false, and `idleAgain` follows when the syncs asked for so far have ended.
    bool isIdleElseNotify();
    // Ends the thread, then syncs on the caller's thread and runs what still waited (at shutdown).
    void finish();

private:
    void run();
    void syncAndRun(std::vector<AfterSync> waiting);
    // Syncs the log; the first failure is also logged, as every later sync fails with it.
    QString sync();

    std::unique_ptr<reportcounter::WalFile> m_log;
    const std::function<void()> m_idleAgain;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<AfterSync> m_waiting;
    bool m_syncing = false;
    bool m_notifyWhenIdle = false;
    bool m_stopping = false;
    bool m_failed = false;  // the log thread's, then finish's after it ended
    std::thread m_thread;
};

} // namespace ravlinc::appserver
