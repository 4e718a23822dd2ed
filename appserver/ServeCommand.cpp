#include "AppServerService.h"
#include "CallLog.h"
#include "Commands.h"
#include "OpenDatabase.h"
#include "ShutdownSignal.h"

#include "outside/reportcounter/ServerDatabase.h"
#include "support/QuorvelIniC.h"

#include <QCoreApplication>

namespace ravlinc::appserver {

namespace {

constexpr quint16 kDefaultPort = 211;

// 127.0.0.1 and the port of the profile's first server, as the clients of this machine use it.
QString defaultListen()
{
    const Variant servers = TQuorvelIniC().ServerList();
    const qint64 port = servers.isArray() && servers.dimensions() == 2 ? servers.at(1, servers.low(2)).toInt() : 0;
    return QStringLiteral("127.0.0.1:%1").arg(port > 0 && port <= 65535 ? quint16(port) : kDefaultPort);
}

} // namespace

int serve(const CommandArguments &line)
{
    const auto listen = HostPort::parse(line.option(QStringLiteral("--listen"), defaultListen()));
    const QHostAddress address(listen ? listen->host : QString());
    if (!listen || address.isNull())
        return fail(kExitUsage, QStringLiteral("--listen must be an address and a port, as 127.0.0.1:211"));
    // Opened here to report a wrong address or schema at once; the service opens its own.
    auto checked = openDatabase(line);
    if (!checked)
        return kExitFailed;
    const reportcounter::DatabaseAddress storage = checked->spec();
    checked.reset();
    ShutdownSignal shutdownSignal;
    AppServerService service(storage);
    QString error;
    if (!service.listen(address, listen->port, &error))
        return fail(kExitFailed, error);
    QObject::connect(&shutdownSignal, &ShutdownSignal::requested, &service, [&service] {
        logLine(QStringLiteral("shutting down"));
        service.shutdown();
        QCoreApplication::quit();
    });
    logLine(QStringLiteral("listening on %1:%2, database %3").arg(address.toString()).arg(service.port()).arg(storage.display()));
    return QCoreApplication::exec();
}

} // namespace ravlinc::appserver
