#pragma once
// A TCP server whose connections are unbuffered: the service reads a client's frames straight
// into its frame decoder, without Qt's read buffer in between and without asking the size of
// what is there first. An unbuffered socket that finds its peer gone on a read only changes its
// state: the reader tells that from the read's result, not from a signal.

#include <QTcpServer>

namespace ravlinc::appserver {

class UnbufferedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;
};

} // namespace ravlinc::appserver
