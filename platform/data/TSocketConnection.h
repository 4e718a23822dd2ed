#pragma once
// The socket connection to the application server (DataSnap's TSocketConnection): address
// and port (from the client profile), the server class name, connect and disconnect, and the
// application server object the windows call late-bound. For a server in this process the
// window hands the connection an object it created itself (SetAppServer).
// Connect and calls are bounded by time-outs; after one passes the call raises.

#include "TSimpleObjectBroker.h"

#include <ravlinc/Automation.h>

#include <QObject>
#include <QPointer>

#include <memory>

namespace ravlinc {

class WireClient;

class TSocketConnection : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Address READ Address WRITE SetAddress)
    Q_PROPERTY(int Port READ Port WRITE SetPort)
    Q_PROPERTY(QString ServerName READ ServerName WRITE SetServerName)
    Q_PROPERTY(bool Connected READ Connected WRITE SetConnected)
    Q_PROPERTY(int ConnectTimeout READ ConnectTimeout WRITE SetConnectTimeout)
    Q_PROPERTY(int CallTimeout READ CallTimeout WRITE SetCallTimeout)
public:
    static constexpr int kDefaultPort = 211;
    static constexpr int kDefaultConnectTimeoutMs = 10000;
    static constexpr int kDefaultCallTimeoutMs = 60000;

    explicit TSocketConnection(QObject *owner = nullptr);
    ~TSocketConnection() override;

    QString Address() const { return m_address; }
    void SetAddress(const QString &address) { m_address = address; }
    int Port() const { return m_port; }
    void SetPort(int port) { m_port = port; }
    QString ServerName() const { return m_serverName; }
    void SetServerName(const QString &name) { m_serverName = name; }
    TSimpleObjectBroker *ObjectBroker() const { return m_broker; }
    void SetObjectBroker(TSimpleObjectBroker *broker) { m_broker = broker; }
    int ConnectTimeout() const { return m_connectTimeoutMs; }
    void SetConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    int CallTimeout() const { return m_callTimeoutMs; }
    void SetCallTimeout(int ms);

    bool Connected() const;
    // Raises ConnectionError (no server, time-out) or RemoteError (unknown server class).
    void SetConnected(bool connected);
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }

    // The application server object: remote when connected, the handed-over one otherwise;
    // empty when there is none.
    Variant AppServer() const;
    AutomationPtr appServerObject() const { return m_appServer; }
    // Makes `server` this connection's application server (a module created in-process).
    void SetAppServer(AutomationPtr server);

private:
    void connectToServer();

    QString m_address;
    int m_port = kDefaultPort;
    QString m_serverName;
    QPointer<TSimpleObjectBroker> m_broker;
    int m_connectTimeoutMs = kDefaultConnectTimeoutMs;
    int m_callTimeoutMs = kDefaultCallTimeoutMs;
    std::shared_ptr<WireClient> m_client;
    AutomationPtr m_appServer;
};

} // namespace ravlinc
