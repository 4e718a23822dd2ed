#pragma once
// A TCP server that hands out the bare descriptors of its connections: each session reads and
// writes its socket itself, with no socket object of Qt's and no read or write buffer of Qt's
// in between, and holds one descriptor per connection. Accepting can be paused (a connection
// cap, the descriptor limit) and resumed without losing waiting clients: they wait in the
// kernel's backlog.

#include <QTcpServer>

namespace ravlinc::appserver {

class DescriptorTcpServer : public QTcpServer {
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

signals:
    // The receiver owns the descriptor.
    void connectionAccepted(int descriptor);

protected:
    void incomingConnection(qintptr descriptor) override;
};

} // namespace ravlinc::appserver
