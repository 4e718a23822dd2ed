#pragma once
// Where one connection's answers go out, from whichever thread has them ready: the log thread
// sends a group's answers as soon as its commit is on disk, without handing them back to the
// event loop. It owns the connection's descriptor and closes it when the last holder lets go,
// so that an answer never reaches a descriptor number that another connection reuses. What the
// socket cannot take at once waits here, in order, until the event loop finds the socket
// writable again (`writeWaiting`); its backlog tells the session when to stop reading calls.
// Only the event loop's thread looks at a connection's backlog; the other threads only send.

#include "platform/wire/Message.h"

#include <QByteArray>

#include <deque>
#include <functional>
#include <mutex>

namespace ravlinc::appserver {

class AnswerOutlet {
public:
    // `wake` runs on the event loop's thread, as `loop` does, when answers begin to wait, and
    // after the next answer once a backlog was found over its bounds.
    AnswerOutlet(int descriptor, QObject *loop, std::function<void()> wake);
    ~AnswerOutlet();
    AnswerOutlet(const AnswerOutlet &) = delete;
    AnswerOutlet &operator=(const AnswerOutlet &) = delete;

    // The frame of an answer; one that cannot travel becomes an error answer saying why.
    static QByteArray frame(const wire::Message &answer);

    int descriptor() const { return m_descriptor; }

    // A call was taken whose answer will be sent.
    void expectAnswer();
    // Any thread; frames go out in the order they were given. Dropped once the connection ended.
    void send(const QByteArray &frame);
    // On the event loop: writes what waits as far as the socket takes it; true when nothing waits.
    bool writeWaiting();

    // True when the answers expected or waiting to be written reach `maxAnswers`, or the bytes
    // waiting reach `maxBytes`; the next answer then wakes the event loop to look again.
    bool backlogOver(qsizetype maxAnswers, qint64 maxBytes);

    // Later answers are dropped; true when nothing waits to be written.
    bool refuseMore();
    // The connection is over: nothing more goes out, and the peer is told at once.
    void shutDown();

private:
    // With the lock held.
    void queue(const QByteArray &bytes);
    void drop();
    void wakeLoop();

    std::mutex m_mutex;
    const int m_descriptor;
    QObject *const m_loop;
    const std::function<void()> m_wake;
    std::deque<QByteArray> m_waiting;
    qsizetype m_writtenOfFirst = 0;
    qint64 m_waitingBytes = 0;
    qsizetype m_expected = 0;
    bool m_closed = false;
    bool m_wakeOnAnswer = false;
};

} // namespace ravlinc::appserver
