#include "AppServerService.h"

#include "CallLog.h"
#include "ServerSession.h"

#include "outside/reportcounter/ServerDatabase.h"

#include <utility>

namespace ravlinc::appserver {

AppServerService::AppServerService(const reportcounter::DatabaseAddress &database, const ServiceLimits &limits)
    : m_address(database), m_limits(limits), m_returning([this] { commitGroup(); })
{
    connect(&m_listener, &ConnectionListener::connectionAccepted, this, &AppServerService::accept);
    connect(&m_listener, &ConnectionListener::outOfDescriptors, this, &AppServerService::outOfDescriptors);
}

AppServerService::~AppServerService()
{
    // What its thread sends may come back to this object's thread: it ends first.
    m_logSync.reset();
    // The sessions hold modules that use the group's connection.
    qDeleteAll(findChildren<ServerSession *>(Qt::FindDirectChildrenOnly));
}

bool AppServerService::listen(const QHostAddress &address, quint16 port, QString *error)
{
    auto database = reportcounter::ServerDatabase::open(m_address, error);
    if (!database)
        return false;
    QString reason;
    if (auto log = database->leaveSyncToCaller(&reason))
        m_logSync = std::make_unique<LogSyncThread>(std::move(log), [this] {
            QMetaObject::invokeMethod(this, &AppServerService::commitGroup, Qt::QueuedConnection);
        });
    else
        logLine(QStringLiteral("each commit waits for the disk itself: ") + reason);
    m_group.emplace(std::move(database));
    QString listenError;
    if (m_listener.listen(address, port, &listenError))
        return true;
    *error = QStringLiteral("cannot listen on %1:%2: %3").arg(address.toString()).arg(port).arg(listenError);
    return false;
}

void AppServerService::accept(int descriptor)
{
    auto *session = new ServerSession(descriptor, *this, m_limits);
    session->setParent(this);
    connect(session, &ServerSession::ended, this, &AppServerService::sessionEnded);
    if (++m_connections < m_limits.maxConnections)
        return;
    pauseAccepting(QStringLiteral("%1 connections").arg(m_connections));
}

// Further clients wait in the backlog until a connection ends: retrying at once would only
// fail again.
void AppServerService::pauseAccepting(const QString &why)
{
    m_listener.setPaused(true);
    m_acceptingPaused = true;
    logLine(why + QStringLiteral(": accepting no more until a connection ends"));
}

void AppServerService::outOfDescriptors(const QString &reason)
{
    pauseAccepting(QStringLiteral("cannot accept a connection (%1)").arg(reason));
}

void AppServerService::sessionEnded()
{
    --m_connections;
    resumeAcceptingIfRoom();
}

void AppServerService::resumeAcceptingIfRoom()
{
    if (!m_acceptingPaused || m_connections >= m_limits.maxConnections || !m_listener.isListening())
        return;
    m_acceptingPaused = false;
    m_listener.setPaused(false);
}



void AppServerService::submit(const std::shared_ptr<AnswerOutlet> &outlet, const GroupCommit::Call &call)
{
    const bool firstOfGroup = !m_group->hasPending();
    // The group is committed once this pass has read every socket that is ready.
    if (m_returning.arrived(outlet.get()) || firstOfGroup)
        QMetaObject::invokeMethod(this, &AppServerService::commitGroup, Qt::QueuedConnection);
    m_waiting.push_back(outlet);
    m_group->submit(call);
}

void AppServerService::commitGroup()
{
    if (!m_group || !m_group->hasPending())
        return;
    // While the log is being synced, calls join the open group: the sync's end commits them all.
    if (m_logSync && !m_logSync->isIdleElseNotify())
        return;
    if (m_returning.keepWaiting())
        return;
    std::vector<wire::Message> answers = m_group->commit();
    // The calls' lines before their answers: an acknowledged call has been logged.
    writeCallLines();
    // One outlet per call of the group, in the same order as the answers.
    const std::vector<std::shared_ptr<AnswerOutlet>> outlets = std::exchange(m_waiting, {});
    m_returning.expect(outlets);
    if (m_logSync)
        return sendAfterSync(outlets, answers);
    for (size_t i = 0; i < answers.size(); ++i)
        outlets[i]->send(AnswerOutlet::frame(answers[i]));
}

// Encoded here: the answers' values are not the log thread's to read.
void AppServerService::sendAfterSync(const std::vector<std::shared_ptr<AnswerOutlet>> &outlets,
                                     const std::vector<wire::Message> &answers)
{
    struct Ready {
        std::shared_ptr<AnswerOutlet> outlet;
        QByteArray frame;
        qint64 id;
        bool stored;  // a result: it stands only once its commit is on disk
    };
    std::vector<Ready> group;
    group.reserve(answers.size());
    for (size_t i = 0; i < answers.size(); ++i)
        group.push_back({outlets[i], AnswerOutlet::frame(answers[i]), answers[i].id, answers[i].op == wire::Message::Op::Result});
    m_logSync->afterSync([group = std::move(group)](const QString &problem) {
        for (const Ready &answer : group) {
            const bool refused = answer.stored && !problem.isEmpty();
            answer.outlet->send(refused ? AnswerOutlet::frame(GroupCommit::refusal(answer.id, problem)) : answer.frame);
        }
    });
}

void AppServerService::shutdown()
{
    m_listener.close();
    if (m_logSync)
        m_logSync->finish();
    // Nobody is waited for any more: what is pending is committed now.
    m_returning.expect({});
    commitGroup();
    for (ServerSession *session : findChildren<ServerSession *>(Qt::FindDirectChildrenOnly))
        session->closeGracefully();
}

} // namespace ravlinc::appserver
