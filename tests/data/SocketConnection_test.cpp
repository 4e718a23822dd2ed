// The socket connection: the in-process server of 127.0.0.1, refused and silent servers.
#include "outside/reportcounter/ReportCounterModule.h"
#include "outside/reportcounter/ServerDatabase.h"
#include "platform/data/TClientDataSet.h"
#include "tests/data/SchemeDataSet.h"
#include "platform/data/TSocketConnection.h"
#include "platform/data/WireErrors.h"
#include "platform/system/ClassRegistry.h"
#include "platform/system/Registry.h"

#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ravlinc;
using namespace ravlinc::reportcounter;

// Registers a factory that builds the report counter module over a temporary database.
// CreateOleObject, given the server name, then gets that module inside this process.
TEST(SocketConnection, TheLocalServerIsCreatedThroughTheClassRegistry)
{
    QTemporaryDir dir;
    DatabaseAddress spec;
    spec.path = dir.filePath("local.db");
    QString error;
    auto database = ServerDatabase::open(spec, &error);
    ASSERT_TRUE(database) << error.toStdString();
    // The factory captures the database handle and is unregistered at the end, so later tests do
    // not find it.
    ClassRegistry::registerFactory(kModuleClassName, [database] { return std::make_shared<ReportCounterModule>(database); });

    TSocketConnection connection;
    connection.SetAddress("127.0.0.1");
    connection.SetServerName(kModuleClassName);
    connection.SetAppServer(CreateOleObject(connection.ServerName()));
    EXPECT_TRUE(connection.Connected());
    AutomationPtr server = automationOf(connection.AppServer(), "AppServer");
    // The test takes an empty string from InsertConTable as a successful insert.
    EXPECT_EQ(server->call("InsertConTable", {Variant::list({"S", "DS", "20261212", "RAVLIN", "i;", "v", false})}).toString(), "");
    server->call("LoadTable", {Variant::list({"DS", "RAVLIN"})});

    TClientDataSet data;
    // Opens the data set with the provider and index the scheme panel uses, so the inserted row
    // comes back through the connection.
    ravlinc::testing::openSchemeDataSet(data, connection);
    ASSERT_TRUE(data.FindKey({"S", "DS", "RAVLIN"}));
    EXPECT_EQ(data.FieldByName("VCONDITION")->AsString(), "v");

    connection.Close();
    EXPECT_FALSE(connection.Connected());
    // Closing the connection also empties the app server it held.
    EXPECT_TRUE(connection.AppServer().isEmpty());
    ClassRegistry::unregisterFactory(kModuleClassName);
}

TEST(SocketConnection, ARefusedConnectionRaises)
{
    // The test listens on a free port and closes at once, so the port is known to have nothing
    // behind it and the connect is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int port = probe.serverPort();
    probe.close();  // nothing listens there now
    TSocketConnection connection;
    connection.SetAddress("127.0.0.1");
    connection.SetPort(port);
    connection.SetServerName("ReportCounterS.dmReportCounter");
    EXPECT_THROW(connection.Open(), ConnectionError);
    EXPECT_FALSE(connection.Connected());
}

TEST(SocketConnection, ASilentServerRaisesAfterTheTimeOut)
{
    QTcpServer silent;  // accepts at the socket level, never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    TSocketConnection connection;
    connection.SetAddress("127.0.0.1");
    connection.SetPort(silent.serverPort());
    connection.SetServerName("ReportCounterS.dmReportCounter");
    // 200 ms bounds how long Open waits on the silent server before raising.
    connection.SetConnectTimeout(200);
    EXPECT_THROW(connection.Open(), ConnectionError);
    EXPECT_FALSE(connection.Connected());
}

TEST(SocketConnection, NoServerClassNoConnection)
{
    // Only the address is set; without a server name Open raises.
    TSocketConnection connection;
    connection.SetAddress("127.0.0.1");
    EXPECT_THROW(connection.Open(), ConnectionError);
}

TEST(SocketConnection, TheModuleFileIsFoundThroughTheRegistry)
{
    QTemporaryDir dir;
    // Points the module's database at a SQLite file in the temporary directory, only for this
    // test.
    qputenv("RAVLINC_APPSERVER_DATABASE", ("sqlite:" + dir.filePath("registry.db")).toUtf8());
    // Registry export text that maps the class name to the module library in the build directory;
    // create() reads the class from it.
    const QByteArray reg = "Windows Registry Editor Version 5.00\r\n\r\n"
                           "[HKEY_CLASSES_ROOT\\ReportCounterS.dmReportCounter\\InprocServer32]\r\n"
                           "@=\"" RAVLINC_BINARY_DIR "/lib/ReportCounterS.so\"\r\n";
    AutomationPtr server = ClassRegistry::create(kModuleClassName, Registry::fromBytes(reg));
    const QString reference = server->call("Request", {Variant::list({Variant::list({"RAVLIN", 9, 0, "DEMO", "DS", "demo", Variant::dateTime(46000), "X", "R"})})}).toString();
    // When the reference has the wrong length, the server's own error description is printed.
    EXPECT_EQ(reference.size(), 8) << server->call("ErrorDescript").toString().toStdString();
    // A class name that the registry text does not hold raises.
    EXPECT_THROW(ClassRegistry::create("ReportCounterS.Other", Registry::fromBytes(reg)), AutomationError);
    // The server is dropped before the variable is unset and the temporary directory goes.
    server.reset();
    qunsetenv("RAVLINC_APPSERVER_DATABASE");
}
