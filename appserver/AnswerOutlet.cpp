/*
 * Writes answer frames to a nonblocking socket under one mutex. `send` writes to the socket
 * directly unless frames already wait, and queues any part the socket did not take.
 * `writeWaiting`, run by the event loop when the socket is writable, drains that queue front first
 * and tracks how far the front frame got. A failed write empties the queue and marks the outlet
 * closed; later sends then only update counters and wakes. `backlogOver` arms `m_wakeOnAnswer`, so
 * the next send posts `m_wake` to the loop's thread.
 */
#include "AnswerOutlet.h"

#include "platform/wire/WireError.h"

#include <QMetaObject>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace ravlinc::appserver {

namespace {

// What the socket took at once: -1 when the connection is gone.
qint64 sendNow(int descriptor, const char *bytes, qsizetype size)
{
    for (;;) {
        // MSG_NOSIGNAL keeps a vanished peer from raising SIGPIPE, and MSG_DONTWAIT keeps the
        // caller, possibly the log thread, from blocking.
        const ssize_t sent = ::send(descriptor, bytes, size_t(size), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0)
            return sent;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

} // namespace

AnswerOutlet::AnswerOutlet(int descriptor, QObject *loop, std::function<void()> wake)
    : m_descriptor(descriptor), m_loop(loop), m_wake(std::move(wake))
{
}

AnswerOutlet::~AnswerOutlet()
{
    ::close(m_descriptor);
}

QByteArray AnswerOutlet::frame(const wire::Message &answer)
{
    try {
        return wire::encodeFrame(answer);
    } catch (const wire::WireError &e) {
        // An encoding failure still yields exactly one answer under the same id.
        return wire::encodeFrame(wire::Message::error(answer.id, QString::fromUtf8(e.what())));
    }
}

void AnswerOutlet::expectAnswer()
{
    const std::lock_guard lock(m_mutex);
    ++m_expected;
}

void AnswerOutlet::send(const QByteArray &frame)
{
    const std::lock_guard lock(m_mutex);
    if (m_expected > 0)
        --m_expected;
    if (m_wakeOnAnswer)
        wakeLoop();
    if (m_closed)
        return;
    // Once anything waits, a new frame goes behind it even if the socket has room again, so frames
    // stay in order.
    if (!m_waiting.empty())
        return queue(frame);
    const qint64 sent = sendNow(m_descriptor, frame.constData(), frame.size());
    // For example, a 100-byte frame of which 60 were taken queues only its last 40 bytes.
    if (sent < 0)
        drop();
    else if (sent < frame.size())
        queue(frame.mid(sent));
}

void AnswerOutlet::wakeLoop()
{
    m_wakeOnAnswer = false;
    // Queued, so `m_wake` runs on `m_loop`'s thread, not on the sending thread.
    QMetaObject::invokeMethod(m_loop, m_wake, Qt::QueuedConnection);
}

void AnswerOutlet::queue(const QByteArray &bytes)
{
    const bool first = m_waiting.empty();
    m_waiting.push_back(bytes);
    m_waitingBytes += bytes.size();
    // Only the first waiting frame wakes the loop; later ones join a queue it is already due to
    // drain.
    if (first)
        wakeLoop();
}

void AnswerOutlet::drop()
{
    m_closed = true;
    m_waiting.clear();
    m_writtenOfFirst = 0;
    m_waitingBytes = 0;
}

bool AnswerOutlet::writeWaiting()
{
    const std::lock_guard lock(m_mutex);
    while (!m_waiting.empty()) {
        const QByteArray &first = m_waiting.front();
        const qint64 sent = sendNow(m_descriptor, first.constData() + m_writtenOfFirst, first.size() - m_writtenOfFirst);
        if (sent < 0) {
            drop();
            break;
        }
        m_writtenOfFirst += sent;
        m_waitingBytes -= sent;
        // The front frame went out only in part, so the socket is full; false until it is writable
        // again.
        if (m_writtenOfFirst < first.size())
            return false;
        m_waiting.pop_front();
        m_writtenOfFirst = 0;
    }
    return true;
}

bool AnswerOutlet::backlogOver(qsizetype maxAnswers, qint64 maxBytes)
{
    const std::lock_guard lock(m_mutex);
    const bool over = m_expected + qsizetype(m_waiting.size()) >= maxAnswers || m_waitingBytes >= maxBytes;
    m_wakeOnAnswer = over;
    return over;
}

bool AnswerOutlet::refuseMore()
{
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    return m_waiting.empty();
}

void AnswerOutlet::shutDown()
{
    const std::lock_guard lock(m_mutex);
    drop();
    ::shutdown(m_descriptor, SHUT_RDWR);
}

} // namespace ravlinc::appserver
