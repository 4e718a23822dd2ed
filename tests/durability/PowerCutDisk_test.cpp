// The disk of the power-cut tests keeps what was synced and nothing else, whether SQLite syncs
// or the service syncs the log through its own handle of it.
#include "DiskImage.h"
#include "PowerCutDisk.h"

#include "outside/reportcounter/ServerDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ravlinc;
using namespace ravlinc::testing;

namespace {

// One disk for every test in this file, built on first use; its VFS name goes into each database
// address, so every open below reads and writes through it.
PowerCutDisk &disk()
{
    static PowerCutDisk instance("powercut-seam");
    return instance;
}

// Inserts one row keyed by `user` inside a write of the database and returns what the write
// returns, which the test reads as success only when it is empty.
QString insertRow(reportcounter::ServerDatabase &database, const QString &user)
{
    return database.write([&](QSqlDatabase &) {
        return database.run(QStringLiteral("INSERT INTO RC_POWER VALUES (?, 'RAVLIN', '000001', 'YYYYYYYY', '', '')"), {user});
    });
}

} // namespace

TEST(PowerCutDiskTest, ACommitLeftToTheLogsOwnerIsKeptOnlyOnceItSyncedTheLog)
{
    QTemporaryDir dir;
    reportcounter::DatabaseAddress spec;
    spec.path = dir.filePath(QStringLiteral("server.db"));
    spec.vfs = disk().vfsName();
    {
        QString error;
        auto database = reportcounter::ServerDatabase::open(spec, &error);
        ASSERT_TRUE(database) << error.toStdString();
        const std::unique_ptr<reportcounter::WalFile> log = database->leaveSyncToCaller(&error);
        ASSERT_TRUE(log) << error.toStdString();
        ASSERT_EQ(insertRow(*database, QStringLiteral("SYNCED")), "");
        ASSERT_EQ(log->sync(), "");
        ASSERT_EQ(insertRow(*database, QStringLiteral("UNSYNCED")), "");
        // Arms a cut with no operations left and nothing unsynced kept, so the sync below must
        // report a failure and the UNSYNCED row never reaches the file.
        disk().cutAfter(0, PowerCutDisk::CutKind::Nothing, 0);
        EXPECT_NE(log->sync(), "");
    }
    // Power returns before the image is read, so the image shows only what reached the file below
    // the cache.
    disk().powerOn();
    const DiskImage image = DiskImage::of(spec.path, "SELECT USER_ID, PROGRAMME FROM RC_POWER");
    ASSERT_EQ(image.problem, "");
    EXPECT_EQ(image.integrity, QStringList{QStringLiteral("ok")});
    EXPECT_TRUE(image.rows.contains(QStringLiteral("SYNCED")));
    EXPECT_FALSE(image.rows.contains(QStringLiteral("UNSYNCED")));
    // ADMIN is never inserted here; it comes with the database itself and must survive the cut as
    // well.
    EXPECT_TRUE(image.rows.contains(QStringLiteral("ADMIN")));
}
