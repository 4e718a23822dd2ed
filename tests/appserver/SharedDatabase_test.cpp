// The in-process modules' database: kept open between windows while its file stays the same.
#include "outside/reportcounter/ServerDatabase.h"
#include "outside/reportcounter/SharedDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

using namespace ravlinc::reportcounter;

namespace {

// Each test points RAVLINC_APPSERVER_DATABASE at a file in its own temporary folder, using a
// "sqlite:" prefix. TearDown unsets it so later tests do not inherit the address.
class SharedDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        use(QStringLiteral("company.db"));
    }

    void TearDown() override { qunsetenv("RAVLINC_APPSERVER_DATABASE"); }

    void use(const QString &file) { qputenv("RAVLINC_APPSERVER_DATABASE", ("sqlite:" + path(file)).toUtf8()); }
    QString path(const QString &file) const { return m_dir.filePath(file); }

    // Opens the shared database as a window would, and closes the window again.
    std::weak_ptr<ServerDatabase> openAndClose() { return sharedDefaultDatabase(); }

    // Counts the RC_POWER rows. A count above zero shows the schema and its rows were created when
    // the file was opened.
    static qlonglong demoRights(ServerDatabase &database)
    {
        QVariant count;
        EXPECT_EQ(database.runValue(QStringLiteral("SELECT COUNT(*) FROM RC_POWER"), {}, &count), QString());
        return count.toLongLong();
    }

    QTemporaryDir m_dir;
};

TEST_F(SharedDatabaseTest, TheNextWindowGetsTheDatabaseTheLastOneClosed)
{
    // Only a weak pointer survives the call. It not being expired shows the shared database is
    // still held after the last window lets go.
    const std::weak_ptr<ServerDatabase> first = openAndClose();
    ASSERT_FALSE(first.expired());
    const auto second = sharedDefaultDatabase();
    // The next window gets that very object back, not a new connection.
    EXPECT_EQ(second, first.lock());
    EXPECT_GT(demoRights(*second), 0);
}

TEST_F(SharedDatabaseTest, AFileRemovedBetweenWindowsIsCreatedAgainWithItsSchema)
{
    const std::weak_ptr<ServerDatabase> first = openAndClose();
    // The file is removed while the database is still kept.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("company.db"))));
    const auto second = sharedDefaultDatabase();
    // The kept database is dropped once its file is found gone, and a new file with the schema is
    // created.
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("company.db"))));
    EXPECT_GT(demoRights(*second), 0);
}

TEST_F(SharedDatabaseTest, AFileReplacedBetweenWindowsIsOpenedAgain)
{
    const std::weak_ptr<ServerDatabase> first = openAndClose();
    DatabaseAddress other;
    other.path = path(QStringLiteral("other.db"));
    QString error;
    // Opening other.db creates a file with the schema; the returned pointer is dropped at once,
    // closing it before the rename.
    ASSERT_TRUE(ServerDatabase::open(other, &error)) << error.toStdString();
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("company.db"))));
    ASSERT_TRUE(QFile::rename(other.path, path(QStringLiteral("company.db"))));
    const auto again = sharedDefaultDatabase();
    // The path is unchanged but the file under it is another, and that is enough to reopen.
    EXPECT_TRUE(first.expired());
    EXPECT_GT(demoRights(*again), 0);
}

TEST_F(SharedDatabaseTest, AnotherAddressOpensItsOwnDatabase)
{
    const std::weak_ptr<ServerDatabase> first = openAndClose();
    // Changing the address before the next window makes it open the new path.
    use(QStringLiteral("second.db"));
    const auto second = sharedDefaultDatabase();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(second->spec().path, path(QStringLiteral("second.db")));
}

TEST_F(SharedDatabaseTest, WindowsOpenAtTheSameTimeShareOneDatabase)
{
    // While a window still holds the database, a changed address is not followed and the same
    // object is handed out.
    const auto first = sharedDefaultDatabase();
    use(QStringLiteral("second.db"));
    EXPECT_EQ(sharedDefaultDatabase(), first);
}

} // namespace
