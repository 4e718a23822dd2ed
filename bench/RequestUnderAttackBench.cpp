// request-under-attack: a good client's median Request while four hostile clients run (maximal
// frames of tiny items, a client that never reads its answers, 500 idle connections, a sender
// of one byte at a time) against the same client alone, on the same service in the same run.
#include "AppServerBenchSetup.h"
#include "Benchmark.h"
#include "HostileClients.h"

#include "platform/data/WireClient.h"

#include <QElapsedTimer>
#include <QThread>

namespace ravlinc::bench {

namespace {

constexpr int kRounds = 5;
constexpr int kCallsPerRound = 40;

// Nanoseconds of each of `calls` Requests; empty when an answer was wrong.
QList<double> requestTimes(WireClient &client, const Variant &record, int calls)
{
    QList<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < calls; ++i) {
        timer.start();
        if (!isJobReference(client.call(QStringLiteral("Request"), {record}).toString()))
            return {};
        times << double(timer.nsecsElapsed());
    }
    return times;
}

// Rounds alone and under attack take turns, so that both see the same disk.
BenchResult run()
{
    BenchResult result;
    result.target = 3;
    AppServerBenchSetup setup;
    if (!setup.startService(result))
        return result;
    const Variant record = benchJobRecord();
    QList<double> alone, attacked;
    QString attacks;
    try {
        WireClient client;
        client.connectTo(QStringLiteral("127.0.0.1"), setup.port(), QStringLiteral("ReportCounterS.dmReportCounter"), 10000);
        for (int round = 0; round < kRounds; ++round) {
            const QList<double> quiet = requestTimes(client, record, kCallsPerRound);
            HostileClients hostile(setup.port());
            if (quiet.isEmpty() || !hostile.start()) {
                result.note = quiet.isEmpty() ? QStringLiteral("a good call alone was not answered with a job reference")
                                              : QStringLiteral("the idle connections could not connect");
                break;
            }
            // Until each has begun: the first maximal frame refused, the first calls left unread.
            for (int wait = 0; wait < 100 && !hostile.eachHasAttacked(); ++wait)
                QThread::msleep(50);
            const QList<double> busy = requestTimes(client, record, kCallsPerRound);
            // Asked before they stop: stopping closes the idle connections.
            const bool eachAttacked = hostile.eachHasAttacked();
            attacks = hostile.summary();
            hostile.stop();
            if (busy.isEmpty() || !eachAttacked) {
                result.note = (busy.isEmpty() ? QStringLiteral("a good call under attack was not answered with a job reference: ")
                                              : QStringLiteral("not every attack ran: "))
                              + attacks;
                break;
            }
            alone << quiet;
            attacked << busy;
        }
    } catch (const std::exception &e) {
        result.note = QStringLiteral("the good client failed: ") + QString::fromUtf8(e.what());
    }
    setup.stopService();
    result.valid = alone.size() == kRounds * kCallsPerRound && attacked.size() == kRounds * kCallsPerRound;
    if (!result.valid) {
        return result;
    }
    result.ratio = medianOf(attacked) / medianOf(alone);
    result.note = QStringLiteral("Request %1 us alone, %2 us under attack (medians of %3 calls each); last round: %4")
                      .arg(medianOf(alone) / 1000, 0, 'f', 1).arg(medianOf(attacked) / 1000, 0, 'f', 1).arg(alone.size()).arg(attacks);
    return result;
}

const BenchmarkRegistration registration({QStringLiteral("request-under-attack"),
                                          QStringLiteral("a good client's Request under four hostile clients vs alone (target 3)"), run});

} // namespace

} // namespace ravlinc::bench
