#pragma once
// The connections a committed group answered that have not called again. A connection that
// calls again as soon as it is answered would otherwise miss the next group by the time its
// answer took: busy clients would split into two groups taking turns, each with a sync of its
// own. So while some are still to come back, the group waits for them, a millisecond at most; a
// lone client is never kept waiting, as the one it waits for is itself.

#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace ravlinc::appserver {

class AnswerOutlet;

class ReturningCallers : public QObject {
    Q_OBJECT
public:
    // `waitOver` runs when the wait ran out with some still to come back.
    explicit ReturningCallers(std::function<void()> waitOver);

    // The connections of the group just committed (by identity, never dereferenced).
    void expect(const std::vector<std::shared_ptr<AnswerOutlet>> &connections);
    // A call came from `connection`; true when it was the last one awaited.
    bool arrived(const AnswerOutlet *connection);
    // True while some are awaited and the wait has not run out; starts it.
    bool keepWaiting();

private:
    QSet<const AnswerOutlet *> m_awaited;
    QTimer m_timeout;
};

} // namespace ravlinc::appserver
