#pragma once
// What one client may hold of the service, so that none can stall or exhaust it for the others.

#include <QtGlobal>

namespace ravlinc::appserver {

struct ServiceLimits {
    // Connections served at once; beyond it clients wait in the backlog until one ends.
    int maxConnections = 1000;
    // A connection that completes no message for this long, with no answer outstanding, is closed.
    int idleTimeoutSeconds = 300;
    // Answers waiting for a client to read them, and calls waiting for their answers: past
    // either bound the connection's further calls are not read until it has drained.
    int maxQueuedAnswers = 64;
    qint64 maxQueuedAnswerBytes = 4 * 1024 * 1024;
    // Bytes of unfinished frames held across all connections. Each connection always has room
    // for its first kFrameBytesOfItsOwn; beyond that, a frame that finds the total over the
    // bound is refused and its connection closed.
    qint64 maxBufferedFrameBytes = 128 * 1024 * 1024;
    static constexpr qint64 kFrameBytesOfItsOwn = 64 * 1024;
    // Read from one connection in one pass of the event loop: a large frame arrives over several
    // passes, and the other connections are served in between.
    static constexpr qint64 kReadPerPass = 256 * 1024;
    // Messages served from one connection in one pass.
    static constexpr int kFramesPerPass = 16;
};

} // namespace ravlinc::appserver
