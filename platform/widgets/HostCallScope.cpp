/*
 * A global depth counts nested scopes. Posted requests reach the event loop through a zero-delay
 * timer, are held while any scope is open, and are queued again when the outermost scope ends. A
 * request whose target is gone is dropped.
 */
#include "platform/widgets/HostCallScope.h"

#include <QTimer>

namespace ravlinc {

namespace {

struct Held {
    QPointer<QObject> target;
    std::function<void()> request;
};

int depth = 0;
QVector<Held> held;

void runWhenFree(const Held &request);

void queue(const Held &request)
{
    if (request.target)
        QTimer::singleShot(0, request.target, [request] { runWhenFree(request); });
}

void runWhenFree(const Held &request)
{
    if (depth > 0)
        held << request;
    else if (request.target)
        request.request();
}

} // namespace

HostCallScope::HostCallScope() { ++depth; }

HostCallScope::~HostCallScope()
{
    if (--depth > 0)
        return;
    for (const Held &request : std::exchange(held, {}))
        queue(request);
}

bool HostCallScope::active() { return depth > 0; }

void HostCallScope::post(QObject *target, std::function<void()> request)
{
    queue({target, std::move(request)});
}

} // namespace ravlinc
