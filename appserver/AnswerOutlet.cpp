#include "AnswerOutlet.h"

#include "CallLog.h"

#include "platform/wire/WireError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ravlinc::appserver {

namespace {

// A client that sends calls but does not read their answers is cut off at this backlog.
constexpr qint64 kMaxUnreadAnswerBytes = 64 * 1024 * 1024;

// What the socket took at once: -1 when the connection is gone.
qint64 sendNow(int descriptor, const QByteArray &bytes)
{
    for (;;) {
        const ssize_t sent = ::send(descriptor, bytes.constData(), size_t(bytes.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0)
            return sent;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

} // namespace

AnswerOutlet::AnswerOutlet(QTcpSocket *socket, QObject *loop, const QString &peer)
    : m_descriptor(::fcntl(int(socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0)), m_socket(socket), m_loop(loop), m_peer(peer)
{
    // Without a descriptor of its own every answer takes the event loop's way.
    m_viaSocket = m_descriptor < 0;
}

AnswerOutlet::~AnswerOutlet()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QByteArray AnswerOutlet::frame(const wire::Message &answer)
{
    try {
        return wire::encodeFrame(answer);
    } catch (const wire::WireError &e) {
        return wire::encodeFrame(wire::Message::error(answer.id, QString::fromUtf8(e.what())));
    }
}

void AnswerOutlet::send(const QByteArray &frame)
{
    const std::lock_guard lock(m_mutex);
    if (m_closed)
        return;
    if (m_viaSocket)
        return sendLater(frame);
    const qint64 sent = sendNow(m_descriptor, frame);
    if (sent < 0)
        m_closed = true;
    else if (sent < frame.size())
        sendLater(frame.mid(sent));
}

// With the lock held, so that frames reach the event loop in the order they were sent.
void AnswerOutlet::sendLater(const QByteArray &bytes)
{
    m_viaSocket = true;
    QMetaObject::invokeMethod(m_loop, [socket = m_socket, bytes, peer = m_peer] {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write(bytes);
        if (socket->bytesToWrite() > kMaxUnreadAnswerBytes) {
            logCall(peer, QStringLiteral("(connection)"), QStringLiteral("closed: the client does not read its answers"), 0);
            socket->abort();
        }
    }, Qt::QueuedConnection);
}

void AnswerOutlet::closeAfterAnswers()
{
    bool queued = false;
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        queued = m_viaSocket;
    }
    const auto close = [socket = m_socket] {
        if (socket)
            socket->disconnectFromHost();
    };
    // Answers waiting in the event loop go first.
    if (queued)
        QMetaObject::invokeMethod(m_loop, close, Qt::QueuedConnection);
    else
        close();
}

void AnswerOutlet::shutDown()
{
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    // The socket stays open while this descriptor does: end the connection now.
    if (m_descriptor >= 0)
        ::shutdown(m_descriptor, SHUT_RDWR);
}

} // namespace ravlinc::appserver
