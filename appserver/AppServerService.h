#pragma once
// The application server as a TCP service: accepts many clients at once on one event loop,
// one module instance per connection. The calls that one pass of the event loop reads run as
// a group with one commit at the end of that pass: an answer is sent only after its group was
// committed and, on SQLite, after the log thread has synced that commit to disk, so an
// acknowledged job is stored. The loop runs the next group meanwhile.

#include "GroupCommit.h"
#include "LogSyncThread.h"

#include "outside/reportcounter/DatabaseAddress.h"
#include "platform/wire/Message.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <deque>
#include <memory>
#include <optional>

namespace ravlinc::appserver {

class ServerSession;

class AppServerService : public QObject {
    Q_OBJECT
public:
    explicit AppServerService(const reportcounter::DatabaseAddress &database);
    ~AppServerService() override;

    // Opens the database connection and listens; false with the reason.
    bool listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 port() const { return m_server.serverPort(); }

    // Runs the call with the group of this pass; its answer goes to the session once committed.
    void submit(ServerSession *session, GroupCommit::Call call);

    // Stops accepting, runs, commits and answers what is pending, closes every connection.
    void shutdown();

private:
    // A committed group whose answers wait for its commit to reach the disk.
    struct Unsynced {
        quint64 syncNumber;
        std::vector<wire::Message> answers;
        std::vector<QPointer<ServerSession>> sessions;
    };

    void acceptConnections();
    void runGroup();
    void answerSynced(quint64 number, const QString &problem);
    static void send(const std::vector<QPointer<ServerSession>> &sessions, const std::vector<wire::Message> &answers);

    reportcounter::DatabaseAddress m_address;
    // Null when the database syncs each commit itself.
    std::unique_ptr<LogSyncThread> m_logSync;
    std::deque<Unsynced> m_unsynced;
    // Before the server: the sessions (its children) go first, while the connection is open.
    std::optional<GroupCommit> m_group;
    QTcpServer m_server;
    // Who waits for the answers of the pending group, in the order of the calls.
    std::deque<QPointer<ServerSession>> m_waiting;
};

} // namespace ravlinc::appserver
