#include "ServerSession.h"

#include "AppServerService.h"
#include "CallLog.h"

#include "outside/reportcounter/ReportCounterModule.h"
#include "platform/wire/WireError.h"

#include <QElapsedTimer>

namespace ravlinc::appserver {

using reportcounter::ServerDatabase;
using wire::Message;

namespace {

QString peerText(const QTcpSocket &socket)
{
    return QStringLiteral("%1:%2").arg(socket.peerAddress().toString()).arg(socket.peerPort());
}

QString describe(const Message &request)
{
    if (request.op == Message::Op::Call)
        return request.method;
    if (request.op == Message::Op::Rows)
        return QStringLiteral("rows ") + request.provider;
    return wire::opName(request.op) + QLatin1Char(' ') + request.className;
}

} // namespace

struct ServerSession::Calls {
    QString peer;
    AutomationPtr module;

    Message answer(const Message &request, const std::shared_ptr<ServerDatabase> &database);
    Message open(const Message &request, const std::shared_ptr<ServerDatabase> &database);
    Message invoke(const Message &request);
};

ServerSession::ServerSession(QTcpSocket *socket, AppServerService &service)
    : QObject(socket), m_socket(socket), m_service(service), m_peer(peerText(*socket)),
      m_outlet(std::make_shared<AnswerOutlet>(socket, &service, m_peer)), m_calls(std::make_shared<Calls>(Calls{m_peer, nullptr}))
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &ServerSession::readFrames);
    connect(socket, &QTcpSocket::disconnected, this, &ServerSession::end);
}

void ServerSession::end()
{
    m_outlet->shutDown();
    m_socket->deleteLater();
}

void ServerSession::readFrames()
{
    // The frames that came before the client left are still served.
    const bool open = m_decoder.readFrom(*m_socket);
    serveFrames();
    if (!open)
        end();
}

void ServerSession::serveFrames()
{
    try {
        while (const auto payload = m_decoder.next())
            handle(*payload);
    } catch (const wire::WireError &e) {
        // The stream has lost its frame boundaries: answer once and drop this connection only.
        const QString reason = QString::fromUtf8(e.what());
        logCall(m_peer, QStringLiteral("(frame)"), QStringLiteral("error: ") + reason, 0);
        m_outlet->send(AnswerOutlet::frame(Message::error(0, reason)));
        closeGracefully();
    }
}

void ServerSession::handle(const QByteArray &payload)
{
    // Answered in order with the group of this pass, like every frame of this connection.
    m_service.submit(m_outlet, [calls = m_calls, payload](const std::shared_ptr<ServerDatabase> &database) {
        QElapsedTimer timer;
        timer.start();
        Message request;
        Message reply;
        try {
            request = wire::decodeMessage(payload);
            reply = calls->answer(request, database);
        } catch (const wire::WireError &e) {
            reply = Message::error(request.id, QStringLiteral("bad message: %1").arg(QString::fromUtf8(e.what())));
        } catch (const std::exception &e) {
            // Nothing may escape into the group: one bad call must not end the service.
            reply = Message::error(request.id, QString::fromUtf8(e.what()));
        }
        const QString outcome = reply.op == Message::Op::Error    ? QStringLiteral("error: ") + reply.text
                                : reply.op == Message::Op::Result ? reply.value.debugText().left(80)
                                                                  : wire::opName(reply.op);
        queueCallLine(calls->peer, describe(request), outcome, timer.nsecsElapsed() / 1000);
        return reply;
    });
}

Message ServerSession::Calls::answer(const Message &request, const std::shared_ptr<ServerDatabase> &database)
{
    switch (request.op) {
    case Message::Op::Open:
        return open(request, database);
    case Message::Op::Call:
    case Message::Op::Rows:
        if (!module)
            return Message::error(request.id, QStringLiteral("no server class is open on this connection"));
        return invoke(request);
    default:
        return Message::error(request.id, QStringLiteral("a client does not send \"%1\"").arg(wire::opName(request.op)));
    }
}

Message ServerSession::Calls::open(const Message &request, const std::shared_ptr<ServerDatabase> &database)
{
    module.reset();
    if (request.className.compare(QLatin1String(reportcounter::kModuleClassName), Qt::CaseInsensitive) != 0)
        return Message::error(0, QStringLiteral("this server has no class \"%1\"").arg(request.className));
    module = std::make_shared<reportcounter::ReportCounterModule>(database);
    return Message::ready();
}

Message ServerSession::Calls::invoke(const Message &request)
{
    try {
        if (request.op == Message::Op::Rows)
            return Message::result(request.id, module->call(QStringLiteral("AS_GetRecords"), {request.provider}));
        VariantList args = request.args;
        return Message::result(request.id, module->call(request.method, args));
    } catch (const std::exception &e) {
        return Message::error(request.id, QString::fromUtf8(e.what()));
    }
}

void ServerSession::closeGracefully()
{
    if (m_socket)
        disconnect(m_socket, &QTcpSocket::readyRead, this, &ServerSession::readFrames);
    m_outlet->closeAfterAnswers();
}

} // namespace ravlinc::appserver
