// 20,000 jobs from 16 clients on loopback; the service is killed with SIGKILL once and
// restarted. Every acknowledged job must be stored under its reference, and no job twice.
#include "LoadClient.h"
#include "ServiceFixture.h"

#include "outside/reportcounter/ServerDatabase.h"

#include <QSqlQuery>
#include <QThread>

#include <memory>
#include <vector>

using namespace ravlinc;
using namespace ravlinc::testing;

namespace {

// 16 × 1250 gives 20,000 jobs, and the kill comes once 6000 of them, under a third, have been
// acknowledged.
constexpr int kClients = 16;
constexpr int kJobsPerClient = 1250;
constexpr int kKillAfterAcknowledged = 6000;

class LoadTest : public ServiceFixture {
protected:
    // Reference -> tag of every stored job; fails the test on a tag stored twice.
    QHash<QString, QString> storedJobs()
    {
        reportcounter::DatabaseAddress spec;
        spec.path = m_dir.filePath(QStringLiteral("server.db"));
        QString error;
        // If opening fails, the expectation fails and an empty map is returned, so every later
        // acknowledgement check fails as well.
        auto database = reportcounter::ServerDatabase::open(spec, &error);
        EXPECT_TRUE(database) << error.toStdString();
        QHash<QString, QString> jobs;
        QSet<QString> tags;
        if (!database)
            return jobs;
        QSqlQuery query(database->db());
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT JOB_REF, USER_ID FROM RC_JOB")));
        while (query.next()) {
            const QString tag = query.value(1).toString();
            // Each tag encodes the client and job number, so a repeated tag means one job was
            // stored twice.
            EXPECT_FALSE(tags.contains(tag)) << "stored twice: " << tag.toStdString();
            tags.insert(tag);
            jobs.insert(query.value(0).toString(), tag);
        }
        return jobs;
    }
};

} // namespace

TEST_F(LoadTest, EveryAcknowledgedJobSurvivesAKill)
{
    std::atomic<int> acknowledged{0};
    // The vector is sized before the threads start, and each thread writes only its own slot.
    std::vector<LoadClientResult> results(kClients);
    std::vector<std::unique_ptr<QThread>> threads;
    const quint16 servicePort = port();
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back(QThread::create([&, c] { results[size_t(c)] = runLoadClient(servicePort, c, kJobsPerClient, acknowledged); }));
        threads.back()->start();
    }
    // The loop also ends when no client is running, so the test cannot wait forever if the clients
    // finish early.
    while (acknowledged < kKillAfterAcknowledged && std::any_of(threads.begin(), threads.end(), [](auto &t) { return t->isRunning(); }))
        QThread::msleep(5);
    // The kill lands while clients are mid-call. Restarting on the same port lets their reconnect
    // loops find the new service.
    m_service->kill();
    startService(servicePort);
    for (auto &thread : threads)
        thread->wait();
    EXPECT_EQ(m_service->terminate(), 0);

    // The database is read only after every client has finished and the service has been
    // terminated.
    const QHash<QString, QString> stored = storedJobs();
    int acknowledgedTotal = 0;
    int broken = 0;
    for (const LoadClientResult &result : results) {
        EXPECT_FALSE(result.gaveUp);
        EXPECT_EQ(result.refused, 0);
        broken += result.broken;
        for (const Acknowledged &ack : result.acknowledged) {
            ++acknowledgedTotal;
            ASSERT_EQ(stored.value(ack.reference), ack.tag) << "acknowledged but not stored: " << ack.reference.toStdString();
        }
    }
    // Refusals must be zero and no client may give up, so every job must be either acknowledged or
    // broken off.
    EXPECT_EQ(acknowledgedTotal + broken, kClients * kJobsPerClient);
    // A broken-off job may or may not have been stored, so the stored count lies between the
    // acknowledged count and the total.
    EXPECT_LE(stored.size(), kClients * kJobsPerClient);
    EXPECT_GE(stored.size(), acknowledgedTotal);
    std::printf("acknowledged %d, broken off by the kill %d, stored %lld\n", acknowledgedTotal, broken, qlonglong(stored.size()));
}
