#pragma once
// The object broker a socket connection may use to pick a server from a list. The windows
// connect without one; it exists so that a connection's ObjectBroker property has its type.

#include <QObject>
#include <QStringList>

namespace ravlinc {

class TSimpleObjectBroker : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Servers READ Servers WRITE SetServers)
    Q_PROPERTY(bool LoadBalanced READ LoadBalanced WRITE SetLoadBalanced)
public:
    explicit TSimpleObjectBroker(QObject *owner = nullptr) : QObject(owner) {}

    QStringList Servers() const { return m_servers; }
    void SetServers(const QStringList &servers) { m_servers = servers; }
    bool LoadBalanced() const { return m_loadBalanced; }
    void SetLoadBalanced(bool on) { m_loadBalanced = on; }

private:
    QStringList m_servers;
    bool m_loadBalanced = false;
};

} // namespace ravlinc
