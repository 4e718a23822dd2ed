// The base condition window's connection to the application server: the client profile's first
// server, then the server module in this process (127.0.0.1) or over the socket.

#include "framework/BaseGene.h"

#include "platform/data/TSocketConnection.h"
#include "platform/system/ClassRegistry.h"
#include "support/QuorvelIniC.h"
#include "support/ValueHelpers.h"

#include <exception>
#include <stdexcept>

namespace ravlinc {

namespace {

// Server 0 of the profile's list: item (0, 0) the host, item (1, 0) the port.
struct FirstServer {
    QString host;
    int port = 0;
};

FirstServer firstServer(const Variant &serverList)
{
    if (!serverList.isArray() || serverList.dimensions() != 2)
        throw std::runtime_error("the client profile names no application server");
    const int column = serverList.low(2);
    const int row = serverList.low(1);
    return {serverList.at(row, column).toString(), int(serverList.at(row + 1, column).toInt())};
}

} // namespace

bool TfrmBaseGene::ConnectSetup(TSocketConnection &connection)
{
    try {
        connection.Close();
        const TQuorvelIniC profile;
        // Only what this reading found is shown: codes logged before the set-up began were
        // dealt with where they arose.
        if (!profile.ErrorCode().isEmpty()) {
            ShowCodedText(profile.ErrorCode());
            return false;
        }
        const FirstServer server = firstServer(profile.ServerList());
        connection.SetAddress(server.host);
        connection.SetPort(server.port);
        connection.SetObjectBroker(nullptr);
        return true;
    } catch (const std::exception &error) {
        RecordError(QString::fromUtf8(error.what()));
        return false;
    }
}

bool TfrmBaseGene::ConnectAppServer()
{
    TSocketConnection *connection = MainMidas();
    Env.AppServer = Variant();
    if (!connection)
        return false;
    try {
        connection->Close();
        Env.IsLocalServer = IsLocalHost(connection->Address());
        if (Env.IsLocalServer) {
            AutomationPtr server = CreateOleObject(connection->ServerName());
            connection->SetAppServer(server);
            Env.AppServer = Variant(server);
        } else {
            connection->Open();
            if (connection->Connected())
                Env.AppServer = connection->AppServer();
        }
        return true;
    } catch (const std::exception &error) {
        RecordError(QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace ravlinc
