#pragma once
// Marks a call from the host in progress. Close and free requests that a window posts to itself
// are held until the outermost scope has ended, so that a window never dies while the host's call
// (or a modal loop inside it) is still running; they then go back to the event loop.

#include <QPointer>
#include <QVector>

#include <functional>

namespace ravlinc {

class HostCallScope {
public:
    HostCallScope();
    ~HostCallScope();
    HostCallScope(const HostCallScope &) = delete;
    HostCallScope &operator=(const HostCallScope &) = delete;

    static bool active();
    // Runs request from the event loop once no host call is in progress.
    static void post(QObject *target, std::function<void()> request);
};

} // namespace ravlinc
