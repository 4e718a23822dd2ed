/*
 * Tests of demo::createDemoDatabase and demo::sqlStatements on real files in temporary folders:
 * creation makes missing parent folders, a second run keeps counts and stored edits, a read-only
 * connection refuses writes, and a folder that cannot be made is reported.
 */
#include "outside/demo/DemoDatabase.h"
#include "outside/demo/SqlScript.h"
#include "outside/workcenter/CompanyDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ravlinc::workcenter::test {
namespace {

int rowCount(const QString &path, const char *table)
{
    QString error;
    auto db = CompanyDatabase::open(path, CompanyDatabase::Access::ReadOnly, &error);
    // Answers -1 when the database does not open, else the first cell of count(*); QList::value
    // with its default keeps an empty result from reading out of range.
    return db ? int(db->select(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)), {}).rows.value(0).value(0).toInt()) : -1;
}

TEST(DemoDatabase, CreatingItTwiceChangesNothingAndKeepsWhatWasStored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new/folder/company.db"));
    ASSERT_EQ(demo::createDemoDatabase(path), QString());
    EXPECT_EQ(rowCount(path, "PURMA"), 320);
    {
        QString error;
        // Inside its own scope, this read-write handle ends before creation runs again.
        auto db = CompanyDatabase::open(path, CompanyDatabase::Access::ReadWrite, &error);
        ASSERT_EQ(db->execute(QStringLiteral("UPDATE XQTINTMA SET MA003 = 'Y' WHERE MA001 = 'StartupPortal'"), {}), QString());
    }
    ASSERT_EQ(demo::createDemoDatabase(path), QString());
    // The second run leaves 320 PURMA rows, 2 XQTINTMA rows, CONSAVE empty and the 'Y' stored
    // above in place.
    EXPECT_EQ(rowCount(path, "PURMA"), 320);
    EXPECT_EQ(rowCount(path, "XQTINTMA"), 2);
    EXPECT_EQ(rowCount(path, "CONSAVE"), 0);
    QString error;
    auto db = CompanyDatabase::open(path, CompanyDatabase::Access::ReadOnly, &error);
    EXPECT_EQ(db->select(QStringLiteral("SELECT MA003 FROM XQTINTMA WHERE MA001 = 'StartupPortal'"), {}).rows.value(0).value(0).toString(),
              QStringLiteral("Y"));
}

TEST(DemoDatabase, TheReadOnlyConnectionChangesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("company.db"));
    ASSERT_EQ(demo::createDemoDatabase(path), QString());
    QString error;
    auto db = CompanyDatabase::open(path, CompanyDatabase::Access::ReadOnly, &error);
    ASSERT_TRUE(db) << error.toStdString();
    // A refused write answers a non-empty error text, and the count afterwards shows nothing was
    // deleted.
    EXPECT_FALSE(db->execute(QStringLiteral("DELETE FROM PURMA"), {}).isEmpty());
    EXPECT_EQ(rowCount(path, "PURMA"), 320);
}

TEST(DemoDatabase, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    // A plain file named "file" takes the place the folder would need.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_FALSE(demo::createDemoDatabase(dir.filePath(QStringLiteral("file/company.db"))).isEmpty());
}

TEST(SqlScript, SplitsAtSemicolonsOutsideQuotesAndComments)
{
    // Semicolons inside single or double quotes, after a doubled '' or in -- comments do not
    // split; the lone ; makes no statement, and each result loses its semicolon and trailing
    // comment.
    const QString script = QStringLiteral("-- a comment; with a semicolon\n"
                                          "CREATE TABLE t (a);\n"
                                          "INSERT INTO t VALUES ('x;y'), ('it''s; fine');\n"
                                          ";\n"
                                          "SELECT \"a;b\" FROM t -- trailing; comment\n");
    EXPECT_EQ(demo::sqlStatements(script),
              QStringList({QStringLiteral("CREATE TABLE t (a)"),
                           QStringLiteral("INSERT INTO t VALUES ('x;y'), ('it''s; fine')"),
                           QStringLiteral("SELECT \"a;b\" FROM t")}));
}

} // namespace
} // namespace ravlinc::workcenter::test
