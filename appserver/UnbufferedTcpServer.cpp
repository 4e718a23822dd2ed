/*
 * Wraps each accepted descriptor in a QTcpSocket opened with the Unbuffered flag and queues it for
 * nextPendingConnection; a descriptor the socket refuses is deleted with it.
 */
#include "UnbufferedTcpServer.h"

#include <QTcpSocket>

namespace ravlinc::appserver {

void UnbufferedTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        delete socket;
        return;
    }
    addPendingConnection(socket);
}

} // namespace ravlinc::appserver
