#pragma once
// Where one connection's answers go out, from whichever thread has them ready: the log thread
// sends a group's answers as soon as its commit is on disk, without handing them back to the
// event loop. It writes on a descriptor of its own for the socket, valid however and whenever
// the connection ends. An answer the socket cannot take whole at once, and every answer after
// it, goes through the connection's QTcpSocket on the event loop, which keeps what the client
// has not read yet.

#include "platform/wire/Message.h"

#include <QByteArray>
#include <QPointer>
#include <QTcpSocket>

#include <mutex>

namespace ravlinc::appserver {

class AnswerOutlet {
public:
    // `loop` lives on the socket's thread for as long as anybody sends.
    AnswerOutlet(QTcpSocket *socket, QObject *loop, const QString &peer);
    ~AnswerOutlet();
    AnswerOutlet(const AnswerOutlet &) = delete;
    AnswerOutlet &operator=(const AnswerOutlet &) = delete;

    // The frame of an answer; one that cannot travel becomes an error answer saying why.
    static QByteArray frame(const wire::Message &answer);

    // Any thread; frames go out in the order they were given. Dropped once the connection ended.
    void send(const QByteArray &frame);
    // On the socket's thread: closes once what was sent before is written; later answers are dropped.
    void closeAfterAnswers();
    // On the socket's thread: the connection is over; nothing more goes out.
    void shutDown();

private:
    void sendLater(const QByteArray &bytes);

    std::mutex m_mutex;
    int m_descriptor = -1;
    bool m_viaSocket = false;
    bool m_closed = false;
    const QPointer<QTcpSocket> m_socket;
    QObject *const m_loop;
    const QString m_peer;
};

} // namespace ravlinc::appserver
