/*
 * Drives one connection through socket notifiers on its raw descriptor. readFrames pulls bytes
 * into the decoder, serveFrames takes whole frames and submits each as a call to the service, and
 * the outlet's callback runs writeAnswers, which writes and then resumes reading. After each
 * change, the bytes of unfinished frames are reported to the service, which bounds them across
 * connections. closeGracefully stops reading and ends once nothing is left to write; end disables
 * everything and deletes the session later.
 */
#include "ServerSession.h"

#include "AppServerService.h"
#include "CallLog.h"

#include "outside/reportcounter/ReportCounterModule.h"
#include "platform/wire/WireError.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>

#include <cerrno>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace ravlinc::appserver {

using reportcounter::ServerDatabase;
using wire::Message;

namespace {

constexpr qsizetype kLargeMessageBytes = 1024 * 1024;

// Formats the peer as address:port from getpeername, reading the port from the IPv6 or the IPv4
// structure according to the family.
QString peerText(int descriptor)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return QStringLiteral("(unknown peer)");
    const QHostAddress host(reinterpret_cast<const sockaddr *>(&address));
    const quint16 port = address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6 *>(&address)->sin6_port)
                                                       : ntohs(reinterpret_cast<const sockaddr_in *>(&address)->sin_port);
    return QStringLiteral("%1:%2").arg(host.toString()).arg(port);
}

// Reads what the socket has now, as the frame decoder asks: -1 once the peer has gone.
qint64 receive(int descriptor, char *data, qint64 size)
{
    for (;;) {
        // MSG_DONTWAIT keeps the read from blocking the event loop, whatever mode the descriptor
        // is in.
        const ssize_t got = ::recv(descriptor, data, size_t(size), MSG_DONTWAIT);
        if (got > 0)
            return got;
        // An orderly close by the peer reads 0 bytes, which the decoder is given as -1.
        if (got == 0)
            return -1;
        // Nothing to read right now: 0 tells the decoder to stop without closing.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        // Interrupted reads are retried; any other error counts as the peer having gone.
        if (errno != EINTR)
            return -1;
    }
}

// The text a call is logged under: its method, the provider for rows, and otherwise the operation
// and the class.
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

// Members initialize in declaration order, so m_peer is set before m_calls copies it.
ServerSession::ServerSession(int descriptor, AppServerService &service, const ServiceLimits &limits)
    : m_service(service), m_limits(limits), m_peer(peerText(descriptor)),
      m_outlet(std::make_shared<AnswerOutlet>(descriptor, &service, [session = QPointer(this)] {
          if (session)
              session->writeAnswers();
      })),
      m_readable(descriptor, QSocketNotifier::Read), m_writable(descriptor, QSocketNotifier::Write),
      m_calls(std::make_shared<Calls>(Calls{m_peer, nullptr}))
{
    // Disables Nagle's algorithm so small answers go out without waiting for more; a failure is
    // ignored.
    const int noDelay = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    m_writable.setEnabled(false);
    connect(&m_readable, &QSocketNotifier::activated, this, &ServerSession::readFrames);
    connect(&m_writable, &QSocketNotifier::activated, this, &ServerSession::writeAnswers);
    m_idle.setSingleShot(true);
    m_idle.setInterval(std::chrono::seconds(limits.idleTimeoutSeconds));
    connect(&m_idle, &QTimer::timeout, this, &ServerSession::timeOutIfIdle);
    m_idle.start();
}

void ServerSession::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_readable.setEnabled(false);
    m_writable.setEnabled(false);
    m_idle.stop();
    m_outlet->shutDown();
    // A fresh decoder drops the buffered bytes, so the accounting below returns them to the
    // service's total.
    m_decoder = wire::FrameDecoder();
    accountFrameBytes();
    emit ended();
    deleteLater();
}

void ServerSession::accountFrameBytes()
{
    const qint64 now = m_decoder.buffered();
    // Only the difference is reported, which keeps the service's total across all connections
    // exact.
    m_service.frameBytesChanged(now - m_accountedFrameBytes);
    m_accountedFrameBytes = now;
}

bool ServerSession::answersPileUp()
{
    return m_outlet->backlogOver(m_limits.maxQueuedAnswers, m_limits.maxQueuedAnswerBytes);
}

bool ServerSession::outOfFrameRoom() const
{
    // Both conditions must hold, so a connection holding fewer than kFrameBytesOfItsOwn bytes is
    // never refused for lack of room.
    return m_decoder.buffered() >= ServiceLimits::kFrameBytesOfItsOwn && m_service.bufferedFrameBytes() >= m_limits.maxBufferedFrameBytes;
}

void ServerSession::readFrames()
{
    if (answersPileUp())
        return resumeReading();  // which finds it must wait
    // What was read is served before more is read: a client that sends faster than its calls
    // are served leaves the rest in its socket, not in this process.
    if (m_decoder.hasWholeFrame())
        return serveFrames();
    // Waiting for room could wait for ever: those that hold it may never finish their frames.
    if (outOfFrameRoom())
        return refuseStream(QStringLiteral("the service holds too many unfinished messages; send this one again later"));
    const int descriptor = m_outlet->descriptor();
    const bool open = m_decoder.readFrom([descriptor](char *data, qint64 size) { return receive(descriptor, data, size); },
                                         m_decoder.buffered() + ServiceLimits::kReadPerPass);
    accountFrameBytes();
    // The frames that came before the client left are still served.
    serveFrames();
    if (!open)
        end();
}

void ServerSession::serveFrames()
{
    try {
        // The loop stops when closing, when answers pile up, after kFramesPerPass frames, or when
        // no whole frame is left.
        for (int served = 0; !m_closing && !answersPileUp(); ++served) {
            if (served == ServiceLimits::kFramesPerPass) {
                // The rest in a later pass: the group commits, and the other connections are
                // served, in between.
                QMetaObject::invokeMethod(this, &ServerSession::serveFrames, Qt::QueuedConnection);
                break;
            }
            const auto payload = m_decoder.next();
            if (!payload)
                break;
            handle(*payload);
            // Its call has run: the allocator keeps what a large message took unless told.
            if (payload->size() > kLargeMessageBytes)
                ::malloc_trim(0);
            // Each served frame restarts the idle timeout, so it measures the time since the last
            // message.
            m_idle.start();
        }
    } catch (const wire::WireError &e) {
        refuseStream(QString::fromUtf8(e.what()));
    }
    accountFrameBytes();
}

void ServerSession::refuseStream(const QString &reason)
{
    // The stream has lost its frame boundaries: answer once and drop this connection only.
    logCall(m_peer, QStringLiteral("(frame)"), QStringLiteral("error: ") + reason, 0);
    m_outlet->expectAnswer();
    m_outlet->send(AnswerOutlet::frame(Message::error(0, reason)));
    closeGracefully();
}

void ServerSession::resumeReading()
{
    if (m_closing || m_ended)
        return;
    const bool holdBack = answersPileUp();
    m_readable.setEnabled(!holdBack);
    // Frames read before it held back are served now.
    if (!holdBack)
        serveFrames();
}

void ServerSession::writeAnswers()
{
    if (m_ended)
        return;
    const bool drained = m_outlet->writeWaiting();
    m_writable.setEnabled(!drained);
    if (drained && m_closing)
        return end();
    resumeReading();
}

void ServerSession::timeOutIfIdle()
{
    logCall(m_peer, QStringLiteral("(connection)"),
            QStringLiteral("closed: no message for %1 s").arg(m_limits.idleTimeoutSeconds), 0);
    end();
}

void ServerSession::handle(const QByteArray &payload)
{
    m_outlet->expectAnswer();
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
            // If decoding itself threw, request is still default-constructed, so the error carries
            // its default id.
            reply = Message::error(request.id, QStringLiteral("bad message: %1").arg(QString::fromUtf8(e.what())));
        } catch (const std::exception &e) {
            // Nothing may escape into the group: one bad call must not end the service.
            reply = Message::error(request.id, QString::fromUtf8(e.what()));
        }
        // The log shows the error text, the first 80 characters of a result's debug text, or
        // otherwise the op name.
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
        // Calls and rows need an open module; Open may come again and replaces it.
        if (!module)
            return Message::error(request.id, QStringLiteral("no server class is open on this connection"));
        return invoke(request);
    default:
        return Message::error(request.id, QStringLiteral("a client does not send \"%1\"").arg(wire::opName(request.op)));
    }
}

Message ServerSession::Calls::open(const Message &request, const std::shared_ptr<ServerDatabase> &database)
{
    // The old module is dropped first, so a failed open leaves none and later calls are refused.
    module.reset();
    // The report-counter class is the only one, matched without regard to case; the refusal
    // answers with id 0.
    if (request.className.compare(QLatin1String(reportcounter::kModuleClassName), Qt::CaseInsensitive) != 0)
        return Message::error(0, QStringLiteral("this server has no class \"%1\"").arg(request.className));
    // Each open gets a new module bound to the group's database connection.
    module = std::make_shared<reportcounter::ReportCounterModule>(database);
    return Message::ready();
}

Message ServerSession::Calls::invoke(const Message &request)
{
    try {
        // A rows request is the AS_GetRecords method, with the provider as its only argument.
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
    if (m_closing || m_ended)
        return;
    m_closing = true;
    m_readable.setEnabled(false);
    // When refuseMore reports true the session ends now; otherwise writeAnswers ends it once
    // everything is written.
    if (m_outlet->refuseMore())
        end();
}

} // namespace ravlinc::appserver
