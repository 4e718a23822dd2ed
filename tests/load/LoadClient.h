#pragma once
// One client of the load test: sends its jobs one after another, each tagged with a unique
// user ID, and keeps what was acknowledged. A job whose call breaks off is not sent again
// (it may or may not have been stored); the client reconnects and goes on with the next.

#include <QString>
#include <QVector>

#include <atomic>

namespace ravlinc::testing {

struct Acknowledged {
    QString reference;
    QString tag;
};

struct LoadClientResult {
    QVector<Acknowledged> acknowledged;
    int refused = 0;
    int broken = 0;
    bool gaveUp = false;  // no connection for too long
};

LoadClientResult runLoadClient(quint16 port, int client, int jobs, std::atomic<int> &acknowledgedSoFar);

} // namespace ravlinc::testing
