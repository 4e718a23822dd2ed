/*
 * Runs the stalling clients against a loopback port. start opens the idle connections on the
 * calling thread, then starts three threads, one per active client, each looping until the shared
 * stop flag is set. Sockets get 100 ms send and receive timeouts, so every blocked call returns
 * often enough to see the flag. The threads only add to atomic counters, which summary and
 * eachHasAttacked read. stop sets the flag, joins the threads and closes the idle descriptors, and
 * the destructor calls it.
 */
#include "HostileClients.h"

#include "platform/wire/Frame.h"
#include "platform/wire/Message.h"
#include "platform/wire/WireLimits.h"

#include <QtEndian>

#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ravlinc::bench {

namespace {

constexpr int kIdleConnections = 500;
// How long a blocked send or receive waits before its thread looks whether it should stop.
constexpr timeval kPoll{0, 100 * 1000};

// A connected socket, or -1.
int connectTo(quint16 port)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (descriptor < 0 || ::connect(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return -1;
    }
    ::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &kPoll, sizeof kPoll);
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &kPoll, sizeof kPoll);
    return descriptor;
}

// Sends all of `bytes` unless told to stop; false when it did not.
bool sendAll(int descriptor, const QByteArray &bytes, const std::atomic<bool> &stopping)
{
    qsizetype sent = 0;
    while (sent < bytes.size() && !stopping) {
        // MSG_NOSIGNAL turns a send to a closed peer into an EPIPE error instead of a SIGPIPE that
        // would end the process.
        const ssize_t now = ::send(descriptor, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (now < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        // A timed-out or interrupted send returns -1 and adds nothing, so the next attempt starts
        // from the same offset.
        sent += qMax<ssize_t>(now, 0);
    }
    return sent == bytes.size();
}

// Waits for one whole answer frame unless told to stop.
bool receiveFrame(int descriptor, const std::atomic<bool> &stopping)
{
    wire::FrameDecoder decoder;
    char chunk[4096];
    while (!stopping) {
        const ssize_t got = ::recv(descriptor, chunk, sizeof chunk, 0);
        // A return of zero means the peer closed; any error other than a timeout or an
        // interruption also ends the wait.
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return false;
        if (got > 0)
            decoder.append(QByteArrayView(chunk, got));
        // One recv can bring less than a frame, so the decoder keeps the bytes it has until next()
        // yields a whole one.
        if (decoder.next())
            return true;
    }
    return false;
}

// A call of Request whose one argument is as many empty arrays as a maximal frame holds.
QByteArray maximalFrameOfTinyItems()
{
    QByteArray payload = QByteArray::fromHex("a4626f706463616c6c6269640566" "6d6574686f6467526571756573746461726773" "819a");
    // Subtracting the prefix and the four count bytes leaves room for exactly one byte per item,
    // so the payload fills the frame limit.
    const quint32 items = quint32(wire::kMaxFrameBytes - payload.size() - 4);
    QByteArray count(4, '\0');
    qToBigEndian(items, count.data());
    payload += count + QByteArray(qsizetype(items), '\x80');
    return wire::frame(payload);
}

QByteArray openFrame()
{
    return wire::encodeFrame(wire::Message::open(QStringLiteral("ReportCounterS.dmReportCounter")));
}

} // namespace

HostileClients::HostileClients(quint16 port) : m_port(port) {}

HostileClients::~HostileClients()
{
    stop();
}

bool HostileClients::start()
{
    m_stopping = false;
    // The counters restart at zero, so eachHasAttacked reflects only this start.
    m_maximalFramesRefused = 0;
    m_unreadCalls = 0;
    m_slowMessages = 0;
    for (int i = 0; i < kIdleConnections; ++i) {
        const int descriptor = connectTo(m_port);
        if (descriptor < 0)
            return false;
        m_idle.push_back(descriptor);
    }
    m_threads.emplace_back([this] { sendMaximalFrames(); });
    m_threads.emplace_back([this] { pipelineWithoutReading(); });
    m_threads.emplace_back([this] { sendSlowly(); });
    return true;
}

void HostileClients::stop()
{
    m_stopping = true;
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
    for (int descriptor : m_idle)
        ::close(descriptor);
    m_idle.clear();
}

bool HostileClients::eachHasAttacked() const
{
    return m_maximalFramesRefused > 0 && m_unreadCalls > 0 && m_slowMessages > 0 && !m_idle.empty();
}

QString HostileClients::summary() const
{
    return QStringLiteral("%1 maximal frames refused, %2 calls never read, %3 messages sent a byte at a time, %4 idle connections")
        .arg(m_maximalFramesRefused).arg(m_unreadCalls).arg(m_slowMessages).arg(kIdleConnections);
}

void HostileClients::sendMaximalFrames()
{
    const QByteArray frame = maximalFrameOfTinyItems();
    const int descriptor = connectTo(m_port);
    // A frame is counted once any answer frame comes back; the loop ends when the server closes
    // the connection or stop is asked.
    while (descriptor >= 0 && sendAll(descriptor, frame, m_stopping) && receiveFrame(descriptor, m_stopping))
        ++m_maximalFramesRefused;
    if (descriptor >= 0)
        ::close(descriptor);
}

void HostileClients::pipelineWithoutReading()
{
    QByteArray calls;
    // A thousand calls are encoded once and sent as one block, again and again; nothing is ever
    // received on this connection.
    for (int id = 1; id <= 1000; ++id)
        calls += wire::encodeFrame(wire::Message::call(id, QStringLiteral("ErrorDescript"), {}));
    const int descriptor = connectTo(m_port);
    if (descriptor >= 0 && sendAll(descriptor, openFrame(), m_stopping)) {
        while (sendAll(descriptor, calls, m_stopping))
            m_unreadCalls += 1000;
    }
    if (descriptor >= 0)
        ::close(descriptor);
}

void HostileClients::sendSlowly()
{
    const QByteArray call = wire::encodeFrame(wire::Message::call(1, QStringLiteral("ErrorDescript"), {}));
    const int descriptor = connectTo(m_port);
    if (descriptor >= 0 && sendAll(descriptor, openFrame(), m_stopping)) {
        while (!m_stopping) {
            // Each byte goes out alone with a 5 ms pause after it, so a message takes its length
            // in bytes times 5 ms.
            for (char byte : call) {
                if (m_stopping || !sendAll(descriptor, QByteArray(1, byte), m_stopping))
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            // A message broken off by stop is not counted.
            if (!m_stopping)
                ++m_slowMessages;
        }
    }
    if (descriptor >= 0)
        ::close(descriptor);
}

} // namespace ravlinc::bench
