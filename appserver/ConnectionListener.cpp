/*
 * Uses QTcpServer only to bind and listen, with its own accepting paused, and watches the
 * listening descriptor with a socket notifier. Each readable signal accepts in a loop until the
 * kernel has nothing waiting. Pausing disables the notifier, and errors that mean exhausted
 * resources pause the listener and report it.
 */
#include "ConnectionListener.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace ravlinc::appserver {

ConnectionListener::ConnectionListener() = default;

ConnectionListener::~ConnectionListener() = default;

bool ConnectionListener::listen(const QHostAddress &address, quint16 port, QString *error)
{
    if (!m_server.listen(address, port)) {
        *error = m_server.errorString();
        return false;
    }
    // Qt's server accepts nothing itself; the notifier below watches the same descriptor.
    m_server.pauseAccepting();
    m_waiting = std::make_unique<QSocketNotifier>(m_server.socketDescriptor(), QSocketNotifier::Read);
    connect(m_waiting.get(), &QSocketNotifier::activated, this, &ConnectionListener::acceptWaiting);
    return true;
}

void ConnectionListener::close()
{
    // The notifier goes first so that it never watches the descriptor the server closes next.
    m_waiting.reset();
    m_server.close();
}

void ConnectionListener::setPaused(bool paused)
{
    m_paused = paused;
    if (m_waiting)
        m_waiting->setEnabled(!paused);
}

void ConnectionListener::acceptWaiting()
{
    while (!m_paused && m_waiting) {
        // Accepted descriptors are nonblocking and close on exec.
        const int descriptor = ::accept4(int(m_server.socketDescriptor()), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor >= 0) {
            emit connectionAccepted(descriptor);
            continue;
        }
        switch (errno) {
        case EAGAIN:
#if EAGAIN != EWOULDBLOCK
        case EWOULDBLOCK:
#endif
            return;
        case EMFILE:
        case ENFILE:
        case ENOBUFS:
        case ENOMEM:
            // Disabling the notifier stops it firing again at once for the client still waiting.
            setPaused(true);
            emit outOfDescriptors(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        default:
            continue;  // the client left before it was accepted, or a signal came
        }
    }
}

} // namespace ravlinc::appserver
