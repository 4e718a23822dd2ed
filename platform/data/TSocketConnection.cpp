/*
 * Holds either a WireClient together with the RemoteAppServer that wraps it, or an application
 * server object handed over in-process, and reports Connected from whichever is present.
 * Connecting checks the server class name and port, then connects a new client with the connect
 * and call time-outs.
 */
#include "TSocketConnection.h"

#include "RemoteAppServer.h"
#include "WireClient.h"

namespace ravlinc {

TSocketConnection::TSocketConnection(QObject *owner) : QObject(owner) {}

TSocketConnection::~TSocketConnection() = default;

void TSocketConnection::SetCallTimeout(int ms)
{
    m_callTimeoutMs = ms;
    // A live client takes the new time-out at once; later clients get it in connectToServer.
    if (m_client)
        m_client->setCallTimeout(ms);
}

bool TSocketConnection::Connected() const
{
    // Without a socket client, the connection counts as connected once an application server was
    // handed over.
    return m_client ? m_client->isConnected() : m_appServer != nullptr;
}

void TSocketConnection::SetConnected(bool connected)
{
    if (connected == Connected())
        return;
    if (!connected) {
        if (m_client)
            m_client->disconnect();
        m_client.reset();
        // Disconnecting also drops a handed-over server.
        m_appServer.reset();
        return;
    }
    connectToServer();
}

void TSocketConnection::connectToServer()
{
    if (m_serverName.isEmpty())
        throw ConnectionError("the connection names no server class");
    if (m_port <= 0 || m_port > 65535)
        throw ConnectionError(QStringLiteral("%1 is not a port").arg(m_port).toStdString());
    auto client = std::make_shared<WireClient>();
    client->setCallTimeout(m_callTimeoutMs);
    client->connectTo(m_address, quint16(m_port), m_serverName, m_connectTimeoutMs);
    // Stored only after connectTo succeeds, so a failed connect leaves these members as they were.
    m_client = client;
    m_appServer = std::make_shared<RemoteAppServer>(client);
}

Variant TSocketConnection::AppServer() const
{
    return Variant(m_appServer);
}

void TSocketConnection::SetAppServer(AutomationPtr server)
{
    if (m_client)
        m_client->disconnect();
    m_client.reset();
    m_appServer = std::move(server);
}

} // namespace ravlinc
