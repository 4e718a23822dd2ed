// Commits whose sync is left to the caller: the database hands out its write-ahead log and
// stops waiting for the disk itself, and the log thread reports every request synced.
#include "ServerFixture.h"

#include "appserver/LogSyncThread.h"
#include "outside/reportcounter/SqlText.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSqlQuery>

using namespace ravlinc;
using namespace ravlinc::appserver;
using reportcounter::execSql;
using reportcounter::WalFile;

namespace {

class LogSyncTest : public ravlinc::testing::ServerFixture {
protected:
    int synchronousSetting()
    {
        QSqlQuery query(m_database->db());
        EXPECT_TRUE(execSql(query, QStringLiteral("PRAGMA synchronous")).isEmpty());
        return query.next() ? query.value(0).toInt() : -1;
    }
};

constexpr int kNormal = 1;
constexpr int kFull = 2;

} // namespace

TEST_F(LogSyncTest, OnlyACallerThatTakesTheLogMakesCommitsReturnBeforeTheDisk)
{
    EXPECT_EQ(synchronousSetting(), kFull);
    QString reason;
    const std::unique_ptr<WalFile> log = m_database->leaveSyncToCaller(&reason);
    ASSERT_TRUE(log) << reason.toStdString();
    EXPECT_EQ(synchronousSetting(), kNormal);
    EXPECT_EQ(log->sync(), "");
}

TEST_F(LogSyncTest, ADatabaseWithoutALogKeepsItsOwnSyncAndSaysWhy)
{
    QString reason;
    EXPECT_FALSE(WalFile::open(m_dir.filePath(QStringLiteral("absent.db")), &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("absent.db-wal"))) << reason.toStdString();
}

TEST_F(LogSyncTest, TheThreadReportsEveryRequestSynced)
{
    QString reason;
    std::unique_ptr<WalFile> log = m_database->leaveSyncToCaller(&reason);
    ASSERT_TRUE(log) << reason.toStdString();
    LogSyncThread thread(std::move(log));
    quint64 reported = 0;
    QString problem = QStringLiteral("not reported");
    // Received on this thread, as the service receives it: a direct call would race the checks below.
    QObject receiver;
    QObject::connect(&thread, &LogSyncThread::synced, &receiver, [&](quint64 number, const QString &text) {
        reported = number;
        problem = text;
    });
    quint64 last = 0;
    for (int i = 0; i < 5; ++i)
        last = thread.request();
    EXPECT_EQ(last, 5u);
    // A guard against a thread that never reports, not a measure of time.
    const QDeadlineTimer guard(30000);
    while (reported < last && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_EQ(reported, last);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(thread.syncNow(), "");
}
