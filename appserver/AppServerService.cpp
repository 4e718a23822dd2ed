#include "AppServerService.h"

#include "ServerSession.h"

#include <QCoreApplication>
#include <QTcpSocket>

namespace ravlinc::appserver {

AppServerService::AppServerService(const reportcounter::DatabaseAddress &database)
    : m_database(database),
      // Told on the worker's thread; the answers are sent from the event loop.
      m_worker([this] { QMetaObject::invokeMethod(this, &AppServerService::sendAnswers, Qt::QueuedConnection); })
{
    // Room for many clients connecting at once.
    m_server.setMaxPendingConnections(256);
    connect(&m_server, &QTcpServer::newConnection, this, &AppServerService::acceptConnections);
}

AppServerService::~AppServerService()
{
    // The sessions hold modules whose database connection belongs to the worker's thread.
    qDeleteAll(m_server.findChildren<QTcpSocket *>());
    m_worker.stop();
}

bool AppServerService::listen(const QHostAddress &address, quint16 port, QString *error)
{
    if (!m_worker.start(m_database, error))
        return false;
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

void AppServerService::submit(ServerSession *session, BatchWorker::Call call)
{
    m_waiting.push_back(session);
    m_worker.submit(std::move(call));
}

void AppServerService::sendAnswers()
{
    for (const wire::Message &answer : m_worker.takeAnswers()) {
        const QPointer<ServerSession> session = m_waiting.front();
        m_waiting.pop_front();
        if (session)
            session->sendNow(answer);
    }
}

void AppServerService::shutdown()
{
    m_server.close();
    m_worker.stop();
    sendAnswers();
    // The worker's call log lines, before the event loop ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    for (ServerSession *session : m_server.findChildren<ServerSession *>())
        session->closeGracefully();
}

} // namespace ravlinc::appserver
