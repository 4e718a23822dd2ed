// request-concurrency: jobs per second of 16 concurrent clients against one client, on the
// same service in the same run (a floor: the grouped commits must give at least 4 times).
#include "AppServerBenchSetup.h"
#include "Benchmark.h"

#include "platform/data/WireClient.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace ravlinc::bench {

namespace {

constexpr int kRounds = 5;
constexpr int kClients = 16;
constexpr int kJobsPerClient = 150;
constexpr int kSingleClientJobs = 150;

// Each client sends `jobs` Requests on its own connection; false when any answer was wrong.
bool sendJobs(quint16 port, int jobs)
{
    try {
        WireClient client;
        client.connectTo(QStringLiteral("127.0.0.1"), port, QStringLiteral("ReportCounterS.dmReportCounter"), 10000);
        const Variant record = benchJobRecord();
        for (int i = 0; i < jobs; ++i) {
            if (!isJobReference(client.call(QStringLiteral("Request"), {record}).toString()))
                return false;
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Jobs per second of `clients` threads each sending `jobsEach`; negative on a wrong answer.
double jobsPerSecond(quint16 port, int clients, int jobsEach)
{
    std::atomic<bool> allRight{true};
    std::vector<std::unique_ptr<QThread>> threads;
    QElapsedTimer timer;
    timer.start();
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back(QThread::create([&] {
            if (!sendJobs(port, jobsEach))
                allRight = false;
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        thread->wait();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    return allRight ? clients * jobsEach / seconds : -1;
}

// One client and sixteen take turns, so that both see the same disk: the other work on the
// machine moves fsync times a great deal between moments. The ratio is the median round's.
BenchResult run()
{
    BenchResult result;
    result.target = 4;
    AppServerBenchSetup setup;
    if (!setup.startService(result))
        return result;
    QList<double> singles, concurrents, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double single = jobsPerSecond(setup.port(), 1, kSingleClientJobs);
        const double concurrent = jobsPerSecond(setup.port(), kClients, kJobsPerClient);
        if (single <= 0 || concurrent <= 0)
            break;
        singles << single;
        concurrents << concurrent;
        ratios << concurrent / single;
    }
    setup.stopService();
    result.valid = ratios.size() == kRounds;
    result.ratio = result.valid ? medianOf(ratios) : 0;
    if (result.valid)
        result.note = QStringLiteral("1 client %1 jobs/s, %2 clients %3 jobs/s (medians of %4 alternating rounds)")
                          .arg(medianOf(singles), 0, 'f', 0).arg(kClients).arg(medianOf(concurrents), 0, 'f', 0).arg(kRounds);
    return result;
}

const BenchmarkRegistration registration({QStringLiteral("request-concurrency"),
                                          QStringLiteral("16 concurrent clients vs one, jobs per second (target 4, a floor)"), run});

} // namespace

} // namespace ravlinc::bench
