#pragma once
// The client data set as a component of a window's resource ("TwwClientDataSet", a
// TClientDataSet), reading its provider through a connection component of the same window.

#include "platform/data/TClientDataSet.h"
#include "platform/widgets/Component.h"

#include <QPointer>

namespace ravlinc {

class SocketConnectionComponent;

class ClientDataSetComponent : public TNonVisualComponent {
    Q_OBJECT
    RAVLINC_CLASS
public:
    explicit ClientDataSetComponent(TComponent *owner = nullptr) : TNonVisualComponent(owner) {}

    TClientDataSet &dataSet() { return m_dataSet; }

    QString ProviderName() const { return m_dataSet.ProviderName(); }
    void SetProviderName(const QString &name) { m_dataSet.SetProviderName(name); }
    SocketConnectionComponent *RemoteServer() const;
    void SetRemoteServer(SocketConnectionComponent *connection);

private:
    TClientDataSet m_dataSet;
    QPointer<SocketConnectionComponent> m_remoteServer;  // freed before the data set in resource order
};

} // namespace ravlinc
