#pragma once
// The application server object of a socket connection: late-bound calls by name go over
// the wire to this connection's module on the server. "AS_GetRecords"(provider) fetches a
// provider's rows with the protocol's own request.

#include "WireClient.h"

#include <memory>

namespace ravlinc {

class RemoteAppServer : public AutomationObject {
public:
    explicit RemoteAppServer(std::shared_ptr<WireClient> client);

    Variant invoke(const QString &name, Kind kind, VariantList &args) override;

private:
    std::shared_ptr<WireClient> m_client;
};

} // namespace ravlinc
