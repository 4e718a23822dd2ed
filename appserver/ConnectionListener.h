#pragma once
// Listens on a TCP port and hands out the bare descriptors of the connections it accepts: each
// session reads and writes its socket itself, with no socket object of Qt's in between, and
// holds one descriptor per connection. It accepts by itself, not through Qt's server, so that
// running out of descriptors pauses accepting instead of retrying at once for ever. While
// paused, clients wait in the kernel's backlog.

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <memory>

class QSocketNotifier;

namespace ravlinc::appserver {

class ConnectionListener : public QObject {
    Q_OBJECT
public:
    ConnectionListener();
    ~ConnectionListener() override;

    // False with the reason.
    bool listen(const QHostAddress &address, quint16 port, QString *error);
    quint16 port() const { return m_server.serverPort(); }
    bool isListening() const { return m_server.isListening(); }
    void close();
    void setPaused(bool paused);

signals:
    // The receiver owns the descriptor; it may pause the listener at once.
    void connectionAccepted(int descriptor);
    // The process has no descriptor left: accepting is paused until it is resumed.
    void outOfDescriptors(const QString &reason);

private:
    void acceptWaiting();

    // Binds and listens; the accepting is this object's.
    QTcpServer m_server;
    std::unique_ptr<QSocketNotifier> m_waiting;
    bool m_paused = false;
};

} // namespace ravlinc::appserver
