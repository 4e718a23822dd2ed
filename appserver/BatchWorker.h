#pragma once
// Runs the calls of every client on a thread of its own, with a database connection of its
// own, and commits them in groups: the calls that arrive while one group is being committed
// (the fsync) form the next group, so the event loop keeps reading while the disk works and
// one commit serves many clients. Answers come out in the order the calls went in, each
// only after the commit of its group; a failed commit turns its group's results into errors.

#include "outside/reportcounter/DatabaseAddress.h"
#include "platform/wire/Message.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <QString>
#include <thread>

namespace ravlinc::reportcounter {
class ServerDatabase;
}

namespace ravlinc::appserver {

class BatchWorker {
public:
    // One call: runs on the worker's thread, against its connection.
    using Call = std::function<wire::Message(const std::shared_ptr<reportcounter::ServerDatabase> &database)>;
    // Told (on the worker's thread) that answers are ready to be taken.
    using AnswersReady = std::function<void()>;

    explicit BatchWorker(AnswersReady answersReady);
    ~BatchWorker();
    BatchWorker(const BatchWorker &) = delete;
    BatchWorker &operator=(const BatchWorker &) = delete;

    // Starts the thread and opens its connection; false with the reason when that fails.
    bool start(const reportcounter::DatabaseAddress &address, QString *error);
    void submit(Call call);
    // The answers finished so far, in submission order.
    std::deque<wire::Message> takeAnswers();
    // Runs what was submitted, then ends the thread and closes its connection.
    void stop();

private:
    using Database = std::shared_ptr<reportcounter::ServerDatabase>;

    void run(Database database);
    // Waits for calls; empty once stopping with nothing left.
    std::deque<Call> nextGroup();
    void runGroup(const Database &database, const std::deque<Call> &group);

    AnswersReady m_answersReady;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Call> m_calls;
    std::deque<wire::Message> m_answers;
    bool m_stopping = false;
};

} // namespace ravlinc::appserver
