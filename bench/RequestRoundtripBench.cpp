// request-roundtrip: one Request over loopback against a bare SQLite insert of the same
// encoded record with the same durability (WAL, synchronous=FULL, one commit per job).
#include "AppServerBenchSetup.h"
#include "Benchmark.h"

#include "platform/data/WireClient.h"
#include "platform/wire/VariantWriter.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace ravlinc::bench {

namespace {

constexpr int kRounds = 9;
constexpr int kJobsPerRound = 50;

// Nanoseconds per job of one round of `run`; negative when the round failed.
template <typename Run>
double nsPerJob(Run run)
{
    QElapsedTimer timer;
    timer.start();
    if (!run())
        return -1;
    return double(timer.nsecsElapsed()) / kJobsPerRound;
}

class BareInsert {
public:
    explicit BareInsert(const QString &file) : m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-bare")))
    {
        m_db.setDatabaseName(file);
        m_ok = m_db.open() && QSqlQuery(m_db).exec(QStringLiteral("PRAGMA journal_mode=WAL"))
            && QSqlQuery(m_db).exec(QStringLiteral("PRAGMA synchronous=FULL"))
            && QSqlQuery(m_db).exec(QStringLiteral("CREATE TABLE jobs (ref TEXT PRIMARY KEY, record BLOB NOT NULL)"));
    }

    bool insert(const QByteArray &record)
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("INSERT INTO jobs (ref, record) VALUES (?, ?)"));
        query.addBindValue(QString::number(++m_count));
        query.addBindValue(record);
        return m_db.transaction() && query.exec() && m_db.commit();
    }

    bool ok() const { return m_ok; }

private:
    QSqlDatabase m_db;
    bool m_ok = false;
    int m_count = 0;
};

// The service and the baseline run in alternate rounds, so that both see the same disk: the
// other work on the machine moves fsync times by a factor of ten between moments.
BenchResult run()
{
    BenchResult result;
    result.target = 3;
    AppServerBenchSetup setup;
    if (!setup.startService(result))
        return result;
    const Variant record = benchJobRecord();
    WireClient client;
    client.connectTo(QStringLiteral("127.0.0.1"), setup.port(), QStringLiteral("ReportCounterS.dmReportCounter"), 10000);
    QList<double> ratios, services, bares;
    {
        BareInsert baseline(setup.path(QStringLiteral("bare.db")));
        const QByteArray encoded = wire::encodeVariant(record);
        for (int round = 0; round < kRounds && baseline.ok(); ++round) {
            const double service = nsPerJob([&] {
                for (int i = 0; i < kJobsPerRound; ++i)
                    if (!isJobReference(client.call(QStringLiteral("Request"), {record}).toString()))
                        return false;
                return true;
            });
            const double bare = nsPerJob([&] {
                for (int i = 0; i < kJobsPerRound; ++i)
                    if (!baseline.insert(encoded))
                        return false;
                return true;
            });
            if (service <= 0 || bare <= 0)
                break;
            services << service;
            bares << bare;
            ratios << service / bare;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-bare"));
    client.disconnect();
    setup.stopService();
    result.valid = ratios.size() == kRounds;
    result.ratio = result.valid ? medianOf(ratios) : 0;
    if (result.valid)
        result.note = QStringLiteral("Request round trip %1 us, bare SQLite insert %2 us (medians of %3 alternating rounds of %4)")
                          .arg(medianOf(services) / 1000, 0, 'f', 1).arg(medianOf(bares) / 1000, 0, 'f', 1).arg(kRounds).arg(kJobsPerRound);
    return result;
}

const BenchmarkRegistration registration({QStringLiteral("request-roundtrip"),
                                          QStringLiteral("one Request over loopback vs a bare durable SQLite insert (target 3)"), run});

} // namespace

} // namespace ravlinc::bench
