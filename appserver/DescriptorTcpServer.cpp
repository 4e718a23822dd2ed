/*
 * Passes each connection on as its bare descriptor through `connectionAccepted`, instead of Qt's
 * default socket object.
 */
#include "DescriptorTcpServer.h"

namespace ravlinc::appserver {

void DescriptorTcpServer::incomingConnection(qintptr descriptor)
{
    emit connectionAccepted(int(descriptor));
}

} // namespace ravlinc::appserver
