// The module and the service on PostgreSQL.
#include "PostgresServer.h"

#include "appserver/launch/AppServerProcess.h"
#include "outside/reportcounter/JobTable.h"
#include "outside/reportcounter/ReportCounterModule.h"
#include "outside/reportcounter/ServerDatabase.h"
#include "platform/data/TSocketConnection.h"
#include "platform/wire/DataPacket.h"
#include "tests/appserver/JobRecords.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace ravlinc;
using namespace ravlinc::reportcounter;
using ravlinc::testing::jobRecord;

namespace {

// Each test gets its own server, or the named one, and a database opened on its URL; without a
// server the test is skipped, not failed.
class PostgresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        server = ravlinc::testing::PostgresServer::start(&why);
        if (!server)
            GTEST_SKIP() << why.toStdString();
        QString error;
        // The parsed address is dereferenced directly, so the server's URL must parse.
        database = ServerDatabase::open(*DatabaseAddress::parse(server->url()), &error);
        ASSERT_TRUE(database) << error.toStdString();
    }

    std::unique_ptr<ravlinc::testing::PostgresServer> server;
    std::shared_ptr<ServerDatabase> database;
};

} // namespace

TEST_F(PostgresTest, TheModuleStoresJobsRightsAndSchemes)
{
    ReportCounterModule module(database);
    const QString reference = module.call("Request", {jobRecord("DS", 2)}).toString();
    // A reference of eight characters stands for success; otherwise ErrorDescript supplies the
    // reason shown with the failure.
    ASSERT_EQ(reference.size(), 8) << module.call("ErrorDescript").toString().toStdString();
    // Adds one status change, which the history then shows as its single entry.
    module.call("UpdateStatus1", {reference, "done", Variant::dateTime(46001.5)});
    const auto job = JobTable(*database).show(reference);
    ASSERT_TRUE(job.has_value());
    // The 2 given to jobRecord comes back as ALARM.
    EXPECT_EQ((*job)["ALARM"].toInt(), 2);
    EXPECT_EQ((*job)["RECORD"].toArray().size(), 3);
    EXPECT_EQ((*job)["STATUS_HISTORY"].toArray().size(), 1);

    EXPECT_EQ(module.call("GetPower", {Variant::list({"demo", "ADMIN", "RAVLIN", ""})}).at(0).toString(), "Y");

    // A non-ASCII scheme name checks that the text reaches PostgreSQL and comes back unchanged.
    const Variant scheme = Variant::list({QStringLiteral("方案"), "DS", "20261212", "RAVLIN", "i;", "v", false});
    // An empty answer means stored; the same scheme a second time is refused with a message.
    EXPECT_EQ(module.call("InsertConTable", {scheme}).toString(), "");
    EXPECT_NE(module.call("InsertConTable", {scheme}).toString(), "");
    // LoadTable with DS and RAVLIN, the scheme's second and fourth entries, fills pvdConSave,
    // which is read back as a data packet.
    module.call("LoadTable", {Variant::list({"DS", "RAVLIN"})});
    const wire::DataPacket rows = wire::DataPacket::fromVariant(module.call("AS_GetRecords", {"pvdConSave"}));
    ASSERT_EQ(rows.rows.size(), 1);
    EXPECT_EQ(rows.rows[0][0].toString(), QStringLiteral("方案"));
}

TEST_F(PostgresTest, AFailingCallInAGroupedCommitUndoesOnlyItself)
{
    ReportCounterModule module(database);
    const Variant scheme = Variant::list({"S", "DS", "20261212", "RAVLIN", "i;", "v", false});
    // Every call up to commitBatch goes out in one batch; the refused duplicate must not undo the
    // first insert or the job request.
    database->beginBatch();
    EXPECT_EQ(module.call("InsertConTable", {scheme}).toString(), "");
    EXPECT_NE(module.call("InsertConTable", {scheme}).toString(), "");  // exists: refused inside the batch
    const QString reference = module.call("Request", {jobRecord()}).toString();
    // An empty text from commitBatch means the whole batch was committed.
    EXPECT_EQ(database->commitBatch(), "");
    EXPECT_TRUE(JobTable(*database).show(reference).has_value());
    module.call("LoadTable", {Variant::list({"DS", "RAVLIN"})});
    // Exactly one row shows that the refused duplicate neither doubled nor removed the first
    // scheme.
    EXPECT_EQ(wire::DataPacket::fromVariant(module.call("AS_GetRecords", {"pvdConSave"})).rows.size(), 1);
}

TEST_F(PostgresTest, TheServiceRunsOnPostgresql)
{
    QTemporaryDir dir;
    // Runs the service program against this server, with its log written into the temporary
    // folder.
    appserver::AppServerProcess service(QStringLiteral(RAVLINC_BIN_DIR "/ravlinc-appserver"), server->url(), dir.filePath("serve.log"));
    QString error;
    ASSERT_TRUE(service.start(0, &error)) << error.toStdString();
    QStringList references;
    {
        TSocketConnection connection;
        connection.SetAddress("127.0.0.1");
        connection.SetPort(service.port());
        connection.SetServerName(kModuleClassName);
        connection.Open();
        for (int i = 0; i < 3; ++i)
            references << automationOf(connection.AppServer(), "AppServer")->call("Request", {jobRecord()}).toString();
    }
    // The service is stopped first, and it is expected to return 0.
    EXPECT_EQ(service.terminate(), 0);
    // The jobs are read straight from the database after the service has stopped, so each request
    // must have been committed.
    for (const QString &reference : references)
        EXPECT_TRUE(JobTable(*database).show(reference).has_value()) << reference.toStdString();
}
