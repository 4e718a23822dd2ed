/*
 * Hands calls from the submitting thread to one worker thread through a mutex-guarded deque and a
 * condition variable. The worker takes everything queued at once as a group, runs it inside one
 * batch, commits, and moves the answers to a second deque for `takeAnswers`. `start` blocks until
 * the thread has tried to open its connection, so a failure reaches the caller. `stop` sets a
 * flag; the worker ends on the first wait that finds no calls.
 */
#include "BatchWorker.h"

#include "outside/reportcounter/ServerDatabase.h"

#include <future>

namespace ravlinc::appserver {

using reportcounter::ServerDatabase;
using wire::Message;

BatchWorker::BatchWorker(AnswersReady answersReady) : m_answersReady(std::move(answersReady))
{
}

BatchWorker::~BatchWorker()
{
    stop();
}

bool BatchWorker::start(const reportcounter::DatabaseAddress &address, QString *error)
{
    // A Qt SQL connection belongs to the thread that opened it: the worker opens its own.
    std::promise<QString> opened;
    std::future<QString> outcome = opened.get_future();
    m_thread = std::thread([this, address, opened = std::move(opened)]() mutable {
        QString problem;
        Database database = ServerDatabase::open(address, &problem);
        // Set before `run`, because `start` waits on this value; an empty problem means the
        // connection opened.
        opened.set_value(problem);
        if (database)
            run(std::move(database));
    });
    const QString problem = outcome.get();
    if (problem.isEmpty())
        return true;
    // When the open failed the thread does nothing more, so this join returns promptly.
    m_thread.join();
    *error = problem;
    return false;
}

void BatchWorker::submit(Call call)
{
    {
        const std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    m_wake.notify_one();
}

std::deque<Message> BatchWorker::takeAnswers()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_answers, {});
}

void BatchWorker::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void BatchWorker::run(Database database)
{
    for (std::deque<Call> group = nextGroup(); !group.empty(); group = nextGroup())
        runGroup(database, group);
}

std::deque<BatchWorker::Call> BatchWorker::nextGroup()
{
    std::unique_lock lock(m_mutex);
    // Calls still queued when stopping run as one more group; only an empty take ends `run`.
    m_wake.wait(lock, [this] { return !m_calls.empty() || m_stopping; });
    return std::exchange(m_calls, {});
}

void BatchWorker::runGroup(const Database &database, const std::deque<Call> &group)
{
    database->beginBatch();
    std::deque<Message> answers;
    for (const Call &call : group)
        answers.push_back(call(database));
    const QString problem = database->commitBatch();
    {
        const std::lock_guard lock(m_mutex);
        for (Message &answer : answers) {
            // Only results are turned into errors on a failed commit; other answers pass
            // unchanged.
            const bool lost = !problem.isEmpty() && answer.op == Message::Op::Result;
            m_answers.push_back(lost ? Message::error(answer.id, QStringLiteral("the change could not be committed: ") + problem)
                                     : std::move(answer));
        }
    }
    // Called after the lock is released, so the callback may call `takeAnswers` without
    // deadlocking on the non-recursive mutex.
    m_answersReady();
}

} // namespace ravlinc::appserver
