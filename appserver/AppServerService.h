#pragma once
// The application server as a TCP service: accepts many clients at once on one event loop,
// one module instance per connection. Calls run as they are read, in one open group; the group
// is committed at the end of a pass of the event loop, or, while the log thread is syncing the
// last commit, as soon as that sync ends, so that every sync takes all the calls that came
// meanwhile; first it waits a little for the clients it last answered. An answer is sent only
// after its group was committed and, on SQLite, after the log thread has synced that commit to
// disk (the log thread sends it then), so an acknowledged job is stored.

#include "AnswerOutlet.h"
#include "GroupCommit.h"
#include "LogSyncThread.h"
#include "ReturningCallers.h"
#include "ConnectionListener.h"
#include "ServiceLimits.h"

#include "outside/reportcounter/DatabaseAddress.h"
#include "platform/wire/Message.h"

#include <QHostAddress>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace ravlinc::appserver {

class ServerSession;

class AppServerService : public QObject {
    Q_OBJECT
public:
    AppServerService(const reportcounter::DatabaseAddress &database, const ServiceLimits &limits);
    ~AppServerService() override;

    // Opens the database connection and listens; false with the reason.
    bool listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 port() const { return m_listener.port(); }

    // Runs the call in the open group; its answer goes out once the group is committed.
    void submit(const std::shared_ptr<AnswerOutlet> &outlet, const GroupCommit::Call &call);

    // Stops accepting, runs, commits and answers what is pending, closes every connection.
    void shutdown();

    // Bytes of unfinished frames held across all connections.
    qint64 bufferedFrameBytes() const { return m_bufferedFrameBytes; }
    void frameBytesChanged(qint64 delta) { m_bufferedFrameBytes += delta; }

private:
    void accept(int descriptor);
    void outOfDescriptors(const QString &reason);
    void sessionEnded();
    void resumeAcceptingIfRoom();
    void pauseAccepting(const QString &why);
    void commitGroup();
    void sendAfterSync(const std::vector<std::shared_ptr<AnswerOutlet>> &outlets, const std::vector<wire::Message> &answers);

    reportcounter::DatabaseAddress m_address;
    // Null when the database syncs each commit itself.
    std::unique_ptr<LogSyncThread> m_logSync;
    // Before the server: the sessions (its children) go first, while the connection is open.
    std::optional<GroupCommit> m_group;
    const ServiceLimits m_limits;
    ConnectionListener m_listener;
    int m_connections = 0;
    bool m_acceptingPaused = false;
    qint64 m_bufferedFrameBytes = 0;
    // Where the answers of the pending group go, in the order of the calls.
    std::vector<std::shared_ptr<AnswerOutlet>> m_waiting;
    ReturningCallers m_returning;
};

} // namespace ravlinc::appserver
