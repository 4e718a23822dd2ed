#pragma once
// Syncs the service's write-ahead log on a thread of its own, so that the event loop runs the
// next group of calls while the disk takes the last commit. The requests that come while a
// sync is under way are all covered by the next one.

#include "outside/reportcounter/WalFile.h"

#include <QObject>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace ravlinc::appserver {

class LogSyncThread : public QObject {
    Q_OBJECT
public:
    explicit LogSyncThread(std::unique_ptr<reportcounter::WalFile> log);
    ~LogSyncThread() override;

    // Asks for every commit made so far to reach the disk; `synced` reports the number it
    // answers once they have.
    quint64 request();
    // Syncs at once on the caller's thread (at shutdown): the error text, or empty.
    QString syncNow();

signals:
    // Every request up to `number` is on disk, unless `problem` says why not.
    void synced(quint64 number, const QString &problem);

private:
    void run();

    std::unique_ptr<reportcounter::WalFile> m_log;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    quint64 m_requested = 0;
    quint64 m_covered = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace ravlinc::appserver
