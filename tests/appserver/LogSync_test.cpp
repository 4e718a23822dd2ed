// Commits whose sync is left to the caller: the database hands out its write-ahead log and
// stops waiting for the disk itself, and the log thread runs what waits for a sync once it is
// done and tells whoever found it busy when it is idle again.
#include "ServerFixture.h"

#include "appserver/LogSyncThread.h"
#include "outside/reportcounter/SqlText.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <mutex>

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
    // A rollback journal, not a write-ahead log.
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(m_dir.filePath(QStringLiteral("journal.db"))).constData(), &db), SQLITE_OK);
    QString reason;
    EXPECT_FALSE(WalFile::open(db, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("journal.db-wal"))) << reason.toStdString();
    sqlite3_close(db);
}

TEST_F(LogSyncTest, WhatWaitsForASyncRunsOnceAndInOrderAlsoAfterTheThreadEnds)
{
    QString reason;
    std::unique_ptr<WalFile> log = m_database->leaveSyncToCaller(&reason);
    ASSERT_TRUE(log) << reason.toStdString();
    LogSyncThread thread(std::move(log), [] {});
    std::mutex mutex;
    std::vector<int> ran;
    QStringList problems;
    const auto record = [&](int number) {
        return [&, number](const QString &problem) {
            const std::lock_guard lock(mutex);
            ran.push_back(number);
            problems << problem;
        };
    };
    for (int i = 1; i <= 5; ++i)
        thread.afterSync(record(i));
    // Whatever the thread had not run yet runs in finish; what comes later runs at once.
    thread.finish();
    thread.afterSync(record(6));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(problems, QStringList(6, QString()));
}

TEST_F(LogSyncTest, WhoFindsASyncUnderWayIsToldWhenTheLogIsIdleAgain)
{
    QString reason;
    std::unique_ptr<WalFile> log = m_database->leaveSyncToCaller(&reason);
    ASSERT_TRUE(log) << reason.toStdString();
    std::atomic<int> told{0};
    LogSyncThread thread(std::move(log), [&] { ++told; });
    EXPECT_TRUE(thread.isIdleElseNotify());
    for (int round = 0; round < 20; ++round) {
        const int before = told;
        thread.afterSync([](const QString &) {});
        if (thread.isIdleElseNotify())
            continue;
        // A guard against a lost notice, not a measure of time.
        const QDeadlineTimer guard(30000);
        while (told == before && !guard.hasExpired())
            QThread::yieldCurrentThread();
        EXPECT_EQ(told, before + 1) << "round " << round;
    }
    thread.finish();
    EXPECT_TRUE(thread.isIdleElseNotify());
}
