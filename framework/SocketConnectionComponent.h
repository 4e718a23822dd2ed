#pragma once
// The socket connection as a component of a window's resource ("TSocketConnection"), so that a
// window creates it from its resource and finds it by name; the connection itself is the data
// layer's.

#include "platform/data/TSocketConnection.h"
#include "platform/widgets/Component.h"

namespace ravlinc {

class SocketConnectionComponent : public TNonVisualComponent {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit SocketConnectionComponent(TComponent *owner = nullptr) : TNonVisualComponent(owner) {}

    TSocketConnection &connection() { return m_connection; }

    QString Address() const { return m_connection.Address(); }
    void SetAddress(const QString &address) { m_connection.SetAddress(address); }
    int Port() const { return m_connection.Port(); }
    void SetPort(int port) { m_connection.SetPort(port); }
    QString ServerName() const { return m_connection.ServerName(); }
    void SetServerName(const QString &name) { m_connection.SetServerName(name); }
    // Kept for resources: the connection never offers callbacks.
    bool SupportCallbacks() const { return false; }
    void SetSupportCallbacks(bool) {}

private:
    TSocketConnection m_connection;
};

} // namespace ravlinc
