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
    // Its thread reports to this object: it ends first.
    m_logSync.reset();
    // The sessions hold modules that use the group's connection.
    qDeleteAll(m_server.findChildren<QTcpSocket *>());
}

bool AppServerService::listen(const QHostAddress &address, quint16 port, QString *error)
{
    auto database = reportcounter::ServerDatabase::open(m_address, error);
    if (!database)
        return false;
    QString reason;
    if (auto log = database->leaveSyncToCaller(&reason)) {
        m_logSync = std::make_unique<LogSyncThread>(std::move(log));
        connect(m_logSync.get(), &LogSyncThread::synced, this, &AppServerService::answerSynced);
    } else {
        logLine(QStringLiteral("each commit waits for the disk itself: ") + reason);
    }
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
    std::vector<wire::Message> answers = m_group->run();
    // The calls' lines before their answers: an acknowledged call has been logged.
    writeCallLines();
    const auto groupEnd = m_waiting.begin() + qsizetype(answers.size());
    std::vector<QPointer<ServerSession>> sessions(m_waiting.begin(), groupEnd);
    m_waiting.erase(m_waiting.begin(), groupEnd);
    if (m_logSync)
        m_unsynced.push_back({m_logSync->request(), std::move(answers), std::move(sessions)});
    else
        send(sessions, answers);
}

void AppServerService::answerSynced(quint64 number, const QString &problem)
{
    while (!m_unsynced.empty() && m_unsynced.front().syncNumber <= number) {
        Unsynced group = std::move(m_unsynced.front());
        m_unsynced.pop_front();
        if (!problem.isEmpty())
            GroupCommit::refuseResults(group.answers, problem);
        send(group.sessions, group.answers);
    }
}

void AppServerService::send(const std::vector<QPointer<ServerSession>> &sessions, const std::vector<wire::Message> &answers)
{
    for (size_t i = 0; i < answers.size(); ++i) {
        if (sessions[i])
            sessions[i]->sendNow(answers[i]);
    }
}

void AppServerService::shutdown()
{
    m_server.close();
    runGroup();
    if (m_logSync) {
        const quint64 last = m_logSync->request();
        answerSynced(last, m_logSync->syncNow());
    }
    for (ServerSession *session : m_server.findChildren<ServerSession *>())
        session->closeGracefully();
}

} // namespace ravlinc::appserver
