/*
 * Forwards late-bound calls by name to this connection's WireClient and refuses any property
 * write.
 */
#include "RemoteAppServer.h"

namespace ravlinc {

RemoteAppServer::RemoteAppServer(std::shared_ptr<WireClient> client) : m_client(std::move(client)) {}

Variant RemoteAppServer::invoke(const QString &name, Kind kind, VariantList &args)
{
    if (kind == Kind::PropertyPut)
        throw AutomationError(QStringLiteral("the application server has no property \"%1\" to set").arg(name).toStdString());
    // AS_GetRecords matches without regard to case; with any other argument count it goes out as
    // an ordinary call.
    if (name.compare(QLatin1String("AS_GetRecords"), Qt::CaseInsensitive) == 0 && args.size() == 1)
        return m_client->rows(args.first().toString());
    return m_client->call(name, args);
}

} // namespace ravlinc
