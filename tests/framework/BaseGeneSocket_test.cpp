// The base condition window against ravlinc-appserver over a real socket.

#include "tests/framework/BaseGeneFixture.h"

#include "appserver/launch/AppServerProcess.h"

namespace ravlinc::test {
namespace {

class BaseGeneSocket : public BaseGeneFixture {
protected:
    void SetUp() override
    {
        BaseGeneFixture::SetUp();
        m_service = std::make_unique<appserver::AppServerProcess>(
            QStringLiteral(RAVLINC_BIN_DIR "/ravlinc-appserver"), QStringLiteral("sqlite:") + dir() + "/served.db",
            dir() + QStringLiteral("/serve.log"));
        QString error;
        ASSERT_TRUE(m_service->start(0, &error)) << error.toStdString();
        // Not 127.0.0.1, which would make the server module in this process.
        writeInstallation(QStringLiteral("localhost"), m_service->port());
    }

    std::unique_ptr<appserver::AppServerProcess> m_service;
};

TEST_F(BaseGeneSocket, ConnectsOverTheSocketAndDisconnectsOnDestroy)
{
    createWindow();
    ASSERT_TRUE(open()) << window->Log.Messages.texts().toStdString();
    EXPECT_FALSE(window->Env.IsLocalServer);
    TSocketConnection *connection = window->MainMidas();
    EXPECT_TRUE(connection->Connected());
    EXPECT_EQ(connection->Port(), m_service->port());
    ASSERT_EQ(window->Env.AppServer.type(), Variant::Type::Dispatch);
    // The remote module answers: the user's schemes of the report.
    EXPECT_NO_THROW(window->Env.AppServer.object()->call(QStringLiteral("LoadTable"),
                                                     {Variant::list({QStringLiteral("DS"), QStringLiteral("RAVLIN")})}));
    window->FormDestroy(window);
    EXPECT_FALSE(connection->Connected());
}

} // namespace
} // namespace ravlinc::test
