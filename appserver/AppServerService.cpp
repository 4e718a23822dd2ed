#include "AppServerService.h"

#include "ServerSession.h"

#include "outside/reportcounter/ReportCounterModule.h"
#include "outside/reportcounter/ServerDatabase.h"

#include <QTcpSocket>
#include <QTimer>

namespace ravlinc::appserver {

using wire::Message;

AppServerService::AppServerService(std::shared_ptr<reportcounter::ServerDatabase> database)
    : m_database(std::move(database))
{
    // Room for many clients connecting at once.
    m_server.setMaxPendingConnections(256);
    connect(&m_server, &QTcpServer::newConnection, this, &AppServerService::acceptConnections);
}

bool AppServerService::listen(const QHostAddress &address, quint16 port, QString *error)
{
    if (m_server.listen(address, port))
        return true;
    *error = QStringLiteral("cannot listen on %1:%2: %3").arg(address.toString()).arg(port).arg(m_server.errorString());
    return false;
}

AutomationPtr AppServerService::createModule(const QString &className)
{
    if (className.compare(QLatin1String(reportcounter::kModuleClassName), Qt::CaseInsensitive) != 0)
        throw AutomationError(QStringLiteral("this server has no class \"%1\"").arg(className).toStdString());
    return std::make_shared<reportcounter::ReportCounterModule>(m_database);
}

void AppServerService::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection())
        new ServerSession(socket, *this);
}

void AppServerService::beginBatch()
{
    m_database->beginBatch();
}

void AppServerService::deliver(ServerSession *session, const Message &answer)
{
    if (!m_database->inBatch()) {
        session->sendNow(answer);
        return;
    }
    m_pending.append({session, answer});
    if (!m_commitScheduled) {
        m_commitScheduled = true;
        // After the frames already received from every client have been handled.
        QTimer::singleShot(0, this, &AppServerService::commitAndAnswer);
    }
}

void AppServerService::commitAndAnswer()
{
    m_commitScheduled = false;
    const QString problem = m_database->commitBatch();
    const QVector<Pending> pending = std::exchange(m_pending, {});
    for (const Pending &p : pending) {
        if (!p.session)
            continue;
        const bool lost = !problem.isEmpty() && p.answer.op == Message::Op::Result;
        p.session->sendNow(lost ? Message::error(p.answer.id, QStringLiteral("the change could not be committed: ") + problem)
                                : p.answer);
    }
}

void AppServerService::shutdown()
{
    m_server.close();
    commitAndAnswer();
    for (ServerSession *session : m_server.findChildren<ServerSession *>())
        session->closeGracefully();
}

} // namespace ravlinc::appserver
