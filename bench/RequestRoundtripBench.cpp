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

constexpr int kRounds = 5;
constexpr int kJobsPerRound = 100;

// Nanoseconds per job of one round of `run`, the best of the rounds.
template <typename Run>
double bestNsPerJob(Run run)
{
    double best = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!run())
            return -1;
        const double ns = double(timer.nsecsElapsed()) / kJobsPerRound;
        best = round == 0 ? ns : std::min(best, ns);
    }
    return best;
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
    const double service = bestNsPerJob([&] {
        for (int i = 0; i < kJobsPerRound; ++i) {
            if (!isJobReference(client.call(QStringLiteral("Request"), {record}).toString()))
                return false;
        }
        return true;
    });
    client.disconnect();
    setup.stopService();

    double bare = -1;
    {
        BareInsert baseline(setup.path(QStringLiteral("bare.db")));
        const QByteArray encoded = wire::encodeVariant(record);
        if (baseline.ok())
            bare = bestNsPerJob([&] {
                for (int i = 0; i < kJobsPerRound; ++i) {
                    if (!baseline.insert(encoded))
                        return false;
                }
                return true;
            });
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-bare"));
    result.valid = service > 0 && bare > 0;
    result.ratio = result.valid ? service / bare : 0;
    result.note = QStringLiteral("Request round trip %1 us, bare SQLite insert %2 us (best of %3 rounds of %4)")
                      .arg(service / 1000, 0, 'f', 1).arg(bare / 1000, 0, 'f', 1).arg(kRounds).arg(kJobsPerRound);
    return result;
}

const BenchmarkRegistration registration({QStringLiteral("request-roundtrip"),
                                          QStringLiteral("one Request over loopback vs a bare durable SQLite insert (target 3)"), run});

} // namespace

} // namespace ravlinc::bench
