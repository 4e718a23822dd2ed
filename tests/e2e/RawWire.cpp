/*
 * Drives a QTcpSocket to a local port with blocking waits of its own deadline. It turns the bytes
 * read into messages through a frame decoder, which keeps partial frames between calls to answer.
 * send frames an encoded message, while sendBytes writes any bytes as they are.
 */
#include "RawWire.h"

#include <QDeadlineTimer>

namespace ravlinc::testing {

bool RawWire::connectTo(quint16 port)
{
    m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return m_socket.waitForConnected(5000);
}

void RawWire::sendBytes(const QByteArray &bytes)
{
    m_socket.write(bytes);
    m_socket.waitForBytesWritten(5000);
}

void RawWire::send(const wire::Message &message)
{
    sendBytes(wire::frame(wire::encodeMessage(message)));
}

std::optional<wire::Message> RawWire::answer(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // A frame already decoded from an earlier read is returned before waiting again.
        if (const auto payload = m_decoder.next())
            return wire::decodeMessage(*payload);
        // Each wait gets only what is left of the one deadline, so bytes trickling in cannot
        // stretch the timeout.
        if (deadline.hasExpired() || !m_socket.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
        m_decoder.append(m_socket.readAll());
    }
}

bool RawWire::closedByServer(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (m_socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        // Whatever arrives is read and dropped; the close shows up as a state change only while
        // the socket is being read.
        if (m_socket.waitForReadyRead(int(deadline.remainingTime())))
            m_socket.readAll();
    }
    return m_socket.state() != QAbstractSocket::ConnectedState;
}

} // namespace ravlinc::testing
