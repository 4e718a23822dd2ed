#pragma once
// The application server as a TCP service: accepts many clients at once on one event loop,
// one module instance per connection, and groups the commits of the calls that arrive
// together: answers wait until their batch is committed, so an acknowledged job is stored.

#include "platform/wire/Message.h"

#include <ravlinc/Automation.h>

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <memory>

namespace ravlinc::reportcounter {
class ServerDatabase;
}

namespace ravlinc::appserver {

class ServerSession;

class AppServerService : public QObject {
    Q_OBJECT
public:
    explicit AppServerService(std::shared_ptr<reportcounter::ServerDatabase> database);

    bool listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 port() const { return m_server.serverPort(); }

    // A module of the named class for one connection; raises for an unknown class.
    AutomationPtr createModule(const QString &className);

    // Opens the batch the coming calls write into (if none is open).
    void beginBatch();
    // Sends the answer now, or after the open batch is committed.
    void deliver(ServerSession *session, const wire::Message &answer);

    // Stops accepting, commits and answers what is pending, closes every connection.
    void shutdown();

private:
    struct Pending {
        QPointer<ServerSession> session;
        wire::Message answer;
    };

    void acceptConnections();
    void commitAndAnswer();

    QTcpServer m_server;
    std::shared_ptr<reportcounter::ServerDatabase> m_database;
    QVector<Pending> m_pending;
    bool m_commitScheduled = false;
};

} // namespace ravlinc::appserver
