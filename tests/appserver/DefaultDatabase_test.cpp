// Which database the server uses when none is named: environment, server profile, data folder.
#include "outside/reportcounter/DefaultDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ravlinc::reportcounter;

namespace {

class DefaultDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath("server");
        write("ravlinc.reg", "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\XQT\\Quorvel]\r\n\"ServerPath\"=\""
                                 + m_dir.filePath("server").toUtf8() + "\"\r\n");
        qputenv("RAVLINC_REGISTRY", m_dir.filePath("ravlinc.reg").toUtf8());
        qputenv("RAVLINC_HOME", m_dir.path().toUtf8());
        qunsetenv("RAVLINC_APPSERVER_DATABASE");
    }

    void TearDown() override
    {
        qunsetenv("RAVLINC_REGISTRY");
        qunsetenv("RAVLINC_HOME");
    }

    void write(const QString &file, const QByteArray &text)
    {
        QFile out(m_dir.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(DefaultDatabaseTest, TheServerProfileNamesASqliteFileInTheDataFolder)
{
    write("server/QuorvelS.ini", "[DBE Setting]\r\nMainDBType=SQLITE\r\nMainDBName=company.db\r\n");
    const DatabaseAddress spec = defaultDatabase();
    EXPECT_EQ(spec.kind, DatabaseAddress::Kind::Sqlite);
    EXPECT_EQ(spec.path, m_dir.filePath("data/company.db"));
}

TEST_F(DefaultDatabaseTest, TheServerProfileNamesAPostgresqlDatabase)
{
    write("server/QuorvelS.ini", "[DBE Setting]\r\nMainDBType=PostgreSQL\r\nMainDBName=vantor\r\n"
                                 "MainServerName=db.example:5433\r\nMainUserName=ravlinc\r\n");
    const DatabaseAddress spec = defaultDatabase();
    EXPECT_EQ(spec.kind, DatabaseAddress::Kind::Postgresql);
    EXPECT_EQ(spec.display(), "postgresql://ravlinc@db.example:5433/vantor");
}

TEST_F(DefaultDatabaseTest, WithoutAUsableProfileTheDataFolderHoldsCompanyDb)
{
    write("server/QuorvelS.ini", "[DBE Setting]\r\nMainDBType=MSSQL\r\n");
    EXPECT_EQ(defaultDatabase().path, m_dir.filePath("data/company.db"));
    qputenv("RAVLINC_APPSERVER_DATABASE", "sqlite:/elsewhere/x.db");
    EXPECT_EQ(defaultDatabase().path, "/elsewhere/x.db");
    qunsetenv("RAVLINC_APPSERVER_DATABASE");
}

TEST(DatabaseAddress, ParsesBothFormsAndRefusesOthers)
{
    EXPECT_EQ(DatabaseAddress::parse("sqlite:/tmp/a.db")->path, "/tmp/a.db");
    const auto pg = DatabaseAddress::parse("postgresql://u:secret@127.0.0.1:6543/jobs");
    ASSERT_TRUE(pg.has_value());
    EXPECT_EQ(pg->password, "secret");
    EXPECT_EQ(pg->display(), "postgresql://u@127.0.0.1:6543/jobs");  // no password shown
    EXPECT_FALSE(DatabaseAddress::parse("sqlite:").has_value());
    EXPECT_FALSE(DatabaseAddress::parse("postgresql://host").has_value());
    EXPECT_FALSE(DatabaseAddress::parse("mysql://h/d").has_value());
}
