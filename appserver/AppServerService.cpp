#include "AppServerService.h"

#include "CallLog.h"
#include "ServerSession.h"

#include "outside/reportcounter/ServerDatabase.h"

#include <QTcpSocket>

namespace ravlinc::appserver {

AppServerService::AppServerService(const reportcounter::DatabaseAddress &database) : m_address(database)
{
    // Room for many clients connecting at once.
    m_server.setMaxPendingConnections(256);
    connect(&m_server, &QTcpServer::newConnection, this, &AppServerService::acceptConnections);
}

AppServerService::~AppServerService()
{
    // The sessions hold modules that use the group's connection.
    qDeleteAll(m_server.findChildren<QTcpSocket *>());
}

bool AppServerService::listen(const QHostAddress &address, quint16 port, QString *error)
{
    auto database = reportcounter::ServerDatabase::open(m_address, error);
    if (!database)
        return false;
    m_group.emplace(std::move(database));
    if (m_server.listen(address, port))
        return true;
    *error = QStringLiteral("cannot listen on %1:%2: %3").arg(address.toString()).arg(port).arg(m_server.errorString());
    return false;
}

void AppServerService::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection())
        new ServerSession(socket, *this);
}

void AppServerService::submit(ServerSession *session, GroupCommit::Call call)
{
    // The group runs once this pass has read every socket that is ready.
    if (!m_group->hasPending())
        QMetaObject::invokeMethod(this, &AppServerService::runGroup, Qt::QueuedConnection);
    m_waiting.push_back(session);
    m_group->submit(std::move(call));
}

void AppServerService::runGroup()
{
    if (!m_group || !m_group->hasPending())
        return;
    const std::vector<wire::Message> answers = m_group->run();
    // The calls' lines before their answers: an acknowledged call has been logged.
    writeCallLines();
    for (const wire::Message &answer : answers) {
        const QPointer<ServerSession> session = m_waiting.front();
        m_waiting.pop_front();
        if (session)
            session->sendNow(answer);
    }
}

void AppServerService::shutdown()
{
    m_server.close();
    runGroup();
    for (ServerSession *session : m_server.findChildren<ServerSession *>())
        session->closeGracefully();
}

} // namespace ravlinc::appserver
