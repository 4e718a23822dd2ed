/*
 * Registers the component's properties under "TwwClientDataSet", derived from "TClientDataSet",
 * exposing ProviderName and RemoteServer. Setting RemoteServer also sets the wrapped data set's
 * server to that component's connection.
 */
#include "framework/ClientDataSetComponent.h"

#include "framework/SocketConnectionComponent.h"

namespace ravlinc {

const ClassInfo &ClientDataSetComponent::staticClassInfo()
{
    // Function-local statics, built once on the first call.
    static const ClassInfo base(QStringLiteral("TClientDataSet"), &TComponent::staticClassInfo());
    static const ClassInfo info(
        QStringLiteral("TwwClientDataSet"), &base,
        {prop::string(QStringLiteral("ProviderName"), &ClientDataSetComponent::ProviderName,
                      &ClientDataSetComponent::SetProviderName),
         prop::member(QStringLiteral("RemoteServer"), PropertyKind::Object, &ClientDataSetComponent::RemoteServer,
                      &ClientDataSetComponent::SetRemoteServer)});
    return info;
}

SocketConnectionComponent *ClientDataSetComponent::RemoteServer() const
{
    return m_remoteServer;
}

void ClientDataSetComponent::SetRemoteServer(SocketConnectionComponent *connection)
{
    m_remoteServer = connection;
    // A null connection detaches the data set from any server.
    m_dataSet.SetRemoteServer(connection ? &connection->connection() : nullptr);
}

} // namespace ravlinc
