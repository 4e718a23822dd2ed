#pragma once
// The application server as a TCP service: accepts many clients at once on one event loop,
// one module instance per connection. The calls run on the batch worker, which groups the
// commits of the calls that arrive together: an answer is sent only after its group was
// committed, so an acknowledged job is stored.

#include "BatchWorker.h"

#include "platform/wire/Message.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <deque>

namespace ravlinc::appserver {

class ServerSession;

class AppServerService : public QObject {
    Q_OBJECT
public:
    explicit AppServerService(const reportcounter::DatabaseAddress &database);
    ~AppServerService() override;

    // Opens the worker's connection and listens; false with the reason.
    bool listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 port() const { return m_server.serverPort(); }

    // Runs the call on the worker; its answer goes to the session once committed.
    void submit(ServerSession *session, BatchWorker::Call call);

    // Stops accepting, runs, commits and answers what is pending, closes every connection.
    void shutdown();

private:
    void acceptConnections();
    void sendAnswers();

    reportcounter::DatabaseAddress m_database;
    // Before the server: the sessions (its children) go first, while the worker still runs.
    BatchWorker m_worker;
    QTcpServer m_server;
    // Who waits for the answers the worker will give, in the order of the calls.
    std::deque<QPointer<ServerSession>> m_waiting;
};

} // namespace ravlinc::appserver
