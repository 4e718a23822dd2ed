#pragma once
// Runs the calls of every client against one database connection and commits them in groups:
// the calls read in one pass of the event loop run together and share one commit, and the
// calls that arrive while it is being committed (the fsync) wait in their sockets and form the
// next group. One thread does it all, so a call costs no hand-over between threads. Answers
// come out in the order the calls went in, each only after the commit of its group; a failed
// commit turns its group's results into errors.

#include "platform/wire/Message.h"

#include <functional>
#include <memory>
#include <vector>

namespace ravlinc::reportcounter {
class ServerDatabase;
}

namespace ravlinc::appserver {

class GroupCommit {
public:
    using Database = std::shared_ptr<reportcounter::ServerDatabase>;
    // One call, against the group's connection.
    using Call = std::function<wire::Message(const Database &database)>;

    explicit GroupCommit(Database database) : m_database(std::move(database)) {}

    void submit(Call call) { m_calls.push_back(std::move(call)); }
    bool hasPending() const { return !m_calls.empty(); }
    // Runs every call submitted so far and commits them once; their answers in order.
    std::vector<wire::Message> run();
    // Turns the results among the answers into errors: what they changed is not stored.
    static void refuseResults(std::vector<wire::Message> &answers, const QString &problem);
    // The error that replaces a result whose changes are not stored.
    static wire::Message refusal(qint64 id, const QString &problem);

private:
    Database m_database;
    std::vector<Call> m_calls;
};

} // namespace ravlinc::appserver
