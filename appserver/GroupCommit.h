#pragma once
// Runs the calls of every client against one database connection and commits them in groups:
// a call runs as soon as it is read, inside the group's open transaction (each unit of it in a
// savepoint of its own), and the owner commits the group when the disk is ready to take it.
// Answers come out in the order the calls went in, each only after the commit of its group; a
// failed commit turns its group's results into errors.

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

    // Runs the call now; its answer waits for the commit.
    void submit(const Call &call);
    bool hasPending() const { return m_open; }
    // Commits every call run since the last commit; their answers in order.
    std::vector<wire::Message> commit();
    // Turns the results among the answers into errors: what they changed is not stored.
    static void refuseResults(std::vector<wire::Message> &answers, const QString &problem);
    // The error that replaces a result whose changes are not stored.
    static wire::Message refusal(qint64 id, const QString &problem);

private:
    Database m_database;
    std::vector<wire::Message> m_answers;
    bool m_open = false;
};

} // namespace ravlinc::appserver
