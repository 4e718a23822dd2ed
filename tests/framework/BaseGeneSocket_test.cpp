// The base condition window against ravlinc-appserver over a real socket.

#include "tests/framework/BaseGeneFixture.h"

#include "appserver/launch/AppServerProcess.h"
#include "platform/wire/DataPacket.h"

namespace ravlinc::test {
namespace {

// The real ravlinc-appserver is started with its own SQLite file and log in the temporary folder.
// The installation is then rewritten to point at the port it reports.
class BaseGeneSocket : public BaseGeneFixture {
protected:
    void SetUp() override
    {
        BaseGeneFixture::SetUp();
        m_service = std::make_unique<appserver::AppServerProcess>(
            QStringLiteral(RAVLINC_BIN_DIR "/ravlinc-appserver"), QStringLiteral("sqlite:") + dir() + "/served.db",
            dir() + QStringLiteral("/serve.log"));
        QString error;
        // Start is given port 0, and the port actually used is read back through port().
        ASSERT_TRUE(m_service->start(0, &error)) << error.toStdString();
        // Not 127.0.0.1, which would make the server module in this process.
        writeInstallation(QStringLiteral("localhost"), m_service->port());
    }

    std::unique_ptr<appserver::AppServerProcess> m_service;
};

TEST_F(BaseGeneSocket, ConnectsOverTheSocketAndDisconnectsOnDestroy)
{
    createWindow();
    // If the open fails, the failure shows the logged message texts.
    ASSERT_TRUE(open()) << window->Log.Messages.texts().toStdString();
    EXPECT_FALSE(window->Env.IsLocalServer);
    TSocketConnection *connection = window->MainMidas();
    EXPECT_TRUE(connection->Connected());
    EXPECT_EQ(connection->Port(), m_service->port());
    ASSERT_EQ(window->Env.AppServer.type(), Variant::Type::Dispatch);
    // The remote module answers: a scheme saved through it comes back among the user's schemes.
    const std::shared_ptr<AutomationObject> module = window->Env.AppServer.object();
    const Variant scheme = Variant::list({"A", "DS", "20261212", "RAVLIN", "sp01.style;", "v1", false});
    // InsertConTable must answer an empty string for the save to count.
    ASSERT_EQ(module->call(QStringLiteral("InsertConTable"), {scheme}).toString(), QString());
    module->call(QStringLiteral("LoadTable"), {Variant::list({QStringLiteral("DS"), QStringLiteral("RAVLIN")})});
    // Loading the table for user DS and program RAVLIN fills pvdConSave, and its records come back
    // as a data packet.
    const wire::DataPacket schemes = wire::DataPacket::fromVariant(module->call(QStringLiteral("AS_GetRecords"), {"pvdConSave"}));
    ASSERT_EQ(schemes.rows.size(), 1);
    EXPECT_EQ(schemes.rows[0][0].toString(), QStringLiteral("A"));
    EXPECT_EQ(schemes.rows[0][4].toString(), QStringLiteral("v1"));
    // Over a socket, destroying the window does close the connection, unlike with the in-process
    // server.
    window->FormDestroy(window);
    EXPECT_FALSE(connection->Connected());
}

} // namespace
} // namespace ravlinc::test
