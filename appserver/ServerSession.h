#pragma once
// One client connection of the service: its frame decoder and its own module instance,
// created when the client names the server class.

#include "platform/wire/Frame.h"
#include "platform/wire/Message.h"

#include <ravlinc/Automation.h>

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

namespace ravlinc::appserver {

class AppServerService;

class ServerSession : public QObject {
    Q_OBJECT
public:
    ServerSession(QTcpSocket *socket, AppServerService &service);

    QString peer() const { return m_peer; }
    void sendNow(const wire::Message &answer);
    // Closes after what was queued has been written.
    void closeGracefully();

private:
    void readFrames();
    void handle(const QByteArray &payload);
    wire::Message answer(const wire::Message &request);
    wire::Message open(const wire::Message &request);
    wire::Message invoke(const wire::Message &request);

    QPointer<QTcpSocket> m_socket;
    AppServerService &m_service;
    QString m_peer;
    wire::FrameDecoder m_decoder;
    AutomationPtr m_module;
};

} // namespace ravlinc::appserver
