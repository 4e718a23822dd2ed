#pragma once
// One client connection of the service: its frame decoder and its own module instance,
// created when the client names the server class. The event loop reads the frames; the calls,
// with the module, run in the service's groups.

#include "AnswerOutlet.h"

#include "platform/wire/Frame.h"
#include "platform/wire/Message.h"

#include <ravlinc/Automation.h>

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

#include <memory>

namespace ravlinc::appserver {

class AppServerService;

class ServerSession : public QObject {
    Q_OBJECT
public:
    ServerSession(QTcpSocket *socket, AppServerService &service);

    QString peer() const { return m_peer; }
    // Closes after what was queued has been written.
    void closeGracefully();

private:
    // What the calls of this connection share; a call read before the client left still runs.
    struct Calls;

    void readFrames();
    void serveFrames();
    // The connection is over: nothing more goes out, and the socket goes.
    void end();
    void handle(const QByteArray &payload);

    QPointer<QTcpSocket> m_socket;
    AppServerService &m_service;
    QString m_peer;
    std::shared_ptr<AnswerOutlet> m_outlet;
    wire::FrameDecoder m_decoder;
    std::shared_ptr<Calls> m_calls;
};

} // namespace ravlinc::appserver
