/*
 * Owns one TCP socket and a frame decoder, and turns each request into a blocking exchange: send a
 * framed message, then read frames until the matching answer arrives. connectTo opens the socket
 * and sends the open message for the server class; call and rows each take a new id and go through
 * exchange. Transport failures go through lose, which closes the socket and resets the decoder
 * before throwing ConnectionError, so later exchanges fail at once until connectTo runs again.
 */
#include "WireClient.h"

#include "platform/wire/WireError.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace ravlinc {

using wire::Message;

WireClient::WireClient() = default;

WireClient::~WireClient() = default;

void WireClient::lose(const QString &reason)
{
    disconnect();
    throw ConnectionError(reason.toStdString());
}

void WireClient::connectTo(const QString &host, quint16 port, const QString &className, int timeoutMs)
{
    // An earlier socket and its buffered bytes are dropped before the new attempt.
    disconnect();
    m_socket = std::make_unique<QTcpSocket>();
    // Unbuffered: a frame goes straight to the socket and an answer is read straight into the
    // decoder, without Qt's buffers in between and without asking the size of what is there.
    m_socket->connectToHost(host, port, QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (!m_socket->waitForConnected(timeoutMs))
        lose(QStringLiteral("cannot connect to %1:%2: %3").arg(host).arg(port).arg(m_socket->errorString()));
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The same timeoutMs bounds the TCP connect and then, separately, the open exchange.
    const Message answer = exchange(Message::open(className), timeoutMs);
    // A refused server class closes the connection but raises RemoteError rather than
    // ConnectionError.
    if (answer.op == Message::Op::Error) {
        disconnect();
        throw RemoteError(answer.text.toStdString());
    }
    if (answer.op != Message::Op::Ready)
        lose(QStringLiteral("the server answered \"%1\" to open").arg(wire::opName(answer.op)));
}

void WireClient::disconnect()
{
    if (m_socket) {
        m_socket->abort();
        m_socket.reset();
    }
    // A fresh decoder, so bytes from an old connection never join a new frame.
    m_decoder = wire::FrameDecoder();
}

bool WireClient::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

Variant WireClient::call(const QString &method, const VariantList &args)
{
    // Ids count up from 1 per client.
    const Message answer = exchange(Message::call(m_nextId++, method, args), m_callTimeoutMs);
    if (answer.op == Message::Op::Error)
        throw RemoteError(answer.text.toStdString());
    if (answer.op != Message::Op::Result)
        lose(QStringLiteral("the server answered \"%1\" to a call").arg(wire::opName(answer.op)));
    return answer.value;
}

Variant WireClient::rows(const QString &provider)
{
    const Message answer = exchange(Message::rows(m_nextId++, provider), m_callTimeoutMs);
    if (answer.op == Message::Op::Error)
        throw RemoteError(answer.text.toStdString());
    if (answer.op != Message::Op::Result)
        lose(QStringLiteral("the server answered \"%1\" to rows").arg(wire::opName(answer.op)));
    return answer.value;
}

Message WireClient::exchange(const Message &request, int timeoutMs)
{
    if (!isConnected())
        lose(QStringLiteral("not connected to the application server"));
    send(request, timeoutMs);
    // Answers come in order; one with another id belongs to a call that timed out earlier.
    for (;;) {
        Message answer = readAnswer(timeoutMs);
        // An answer with id 0 is taken for any request. If call 5 timed out and call 6 is sent,
        // the late answer 5 is read and dropped, then 6 is returned. Each readAnswer has its own
        // deadline, so skipped answers can stretch the total wait.
        if (answer.id == request.id || answer.id == 0)
            return answer;
    }
}

void WireClient::send(const Message &message, int timeoutMs)
{
    QByteArray bytes;
    try {
        bytes = wire::encodeFrame(message);
    } catch (const wire::WireError &e) {
        throw AutomationError(e.what());  // the arguments cannot travel; the connection is fine
    }
    // Out at once; only what the socket could not take waits in the socket's buffer.
    if (m_socket->write(bytes) < 0)
        lose(QStringLiteral("sending to the application server failed: %1").arg(m_socket->errorString()));
    // One deadline for all the waits, so draining the socket's buffer takes at most timeoutMs in
    // total.
    QDeadlineTimer deadline(timeoutMs);
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(int(deadline.remainingTime())))
            lose(QStringLiteral("sending to the application server failed: %1").arg(m_socket->errorString()));
    }
}

Message WireClient::readAnswer(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        try {
            // Frames already decoded from earlier reads are returned before waiting on the socket.
            if (const auto payload = m_decoder.next())
                return wire::decodeMessage(*payload);
        } catch (const wire::WireError &e) {
            lose(QStringLiteral("unreadable answer from the application server: %1").arg(QString::fromUtf8(e.what())));
        }
        // readFrom returning false is treated like a failed wait.
        if (!deadline.hasExpired() && m_socket->waitForReadyRead(int(deadline.remainingTime())) && m_decoder.readFrom(*m_socket))
            continue;
        // A wait that ended for any other reason counts as the server closing the connection.
        const bool timedOut = deadline.hasExpired() || m_socket->error() == QAbstractSocket::SocketTimeoutError;
        lose(timedOut ? QStringLiteral("the application server did not answer within %1 ms").arg(timeoutMs)
                      : QStringLiteral("the application server closed the connection: %1").arg(m_socket->errorString()));
    }
}

} // namespace ravlinc
