#pragma once
// One client connection of the service: its socket, its frame decoder and its own module
// instance, created when the client names the server class. The event loop reads the frames; the
// calls, with the module, run in the service's groups. It reads no further while the client
// leaves too many answers unread, it refuses a frame that would take the service's unfinished
// frames past their bound, and it closes a connection that stays idle.

#include "AnswerOutlet.h"
#include "ServiceLimits.h"

#include "platform/wire/Frame.h"
#include "platform/wire/Message.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace ravlinc::appserver {

class AppServerService;

class ServerSession : public QObject {
    Q_OBJECT
public:
    // Takes the connected socket's descriptor.
    ServerSession(int descriptor, AppServerService &service, const ServiceLimits &limits);

    QString peer() const { return m_peer; }
    // Closes after what was sent has been written.
    void closeGracefully();
    // Reads again unless its client still leaves too many answers unread.
    void resumeReading();

signals:
    // The connection is over; the session is deleted later.
    void ended();

private:
    // What the calls of this connection share; a call read before the client left still runs.
    struct Calls;

    void readFrames();
    void serveFrames();
    void writeAnswers();
    bool answersPileUp();
    bool outOfFrameRoom() const;
    // Answers an error (id 0) and closes: the rest of the stream cannot be read as frames.
    void refuseStream(const QString &reason);
    // Tells the service how many bytes of unfinished frames this connection now holds.
    void accountFrameBytes();
    void timeOutIfIdle();
    // The connection is over: nothing more goes out, and the socket goes.
    void end();
    void handle(const QByteArray &payload);

    AppServerService &m_service;
    const ServiceLimits &m_limits;
    QString m_peer;
    std::shared_ptr<AnswerOutlet> m_outlet;
    QSocketNotifier m_readable;
    QSocketNotifier m_writable;
    QTimer m_idle;
    wire::FrameDecoder m_decoder;
    std::shared_ptr<Calls> m_calls;
    qint64 m_accountedFrameBytes = 0;
    bool m_closing = false;
    bool m_ended = false;
};

} // namespace ravlinc::appserver
