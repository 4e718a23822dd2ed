#pragma once
// Four clients that try to stall the application server while a good client calls: one sends
// maximal frames of tiny items, one pipelines calls and never reads the answers, five hundred
// connect and stay idle, one sends its messages a byte at a time. Each runs on a thread of its
// own with plain blocking sockets, and counts what it did.

#include <QString>

#include <atomic>
#include <thread>
#include <vector>

namespace ravlinc::bench {

class HostileClients {
public:
    explicit HostileClients(quint16 port);
    ~HostileClients();
    HostileClients(const HostileClients &) = delete;
    HostileClients &operator=(const HostileClients &) = delete;

    // Connects the idle ones and starts the others; false when the idle ones could not connect.
    bool start();
    void stop();
    // True once each kind has done its part at least once since it started.
    bool eachHasAttacked() const;
    QString summary() const;

private:
    void sendMaximalFrames();
    void pipelineWithoutReading();
    void sendSlowly();

    quint16 m_port;
    std::atomic<bool> m_stopping{false};
    std::vector<int> m_idle;
    std::vector<std::thread> m_threads;
    std::atomic<int> m_maximalFramesRefused{0};
    std::atomic<qint64> m_unreadCalls{0};
    std::atomic<int> m_slowMessages{0};
};

} // namespace ravlinc::bench
