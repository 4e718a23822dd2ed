#include "AppServerService.h"
#include "CallLog.h"
#include "Commands.h"
#include "OpenDatabase.h"
#include "ShutdownSignal.h"

#include "outside/reportcounter/ServerDatabase.h"

#include <QCoreApplication>

namespace ravlinc::appserver {

namespace {
const QString kDefaultListen = QStringLiteral("127.0.0.1:211");
}

int serve(const CommandLine &line)
{
    const auto listen = HostPort::parse(line.option(QStringLiteral("--listen"), kDefaultListen));
    const QHostAddress address(listen ? listen->host : QString());
    if (!listen || address.isNull())
        return fail(kExitUsage, QStringLiteral("--listen must be an address and a port, as 127.0.0.1:211"));
    const auto database = openDatabase(line);
    if (!database)
        return kExitFailed;
    ShutdownSignal shutdownSignal;
    AppServerService service(database);
    QString error;
    if (!service.listen(address, listen->port, &error))
        return fail(kExitFailed, error);
    QObject::connect(&shutdownSignal, &ShutdownSignal::requested, &service, [&service] {
        logLine(QStringLiteral("shutting down"));
        service.shutdown();
        QCoreApplication::quit();
    });
    logLine(QStringLiteral("listening on %1:%2, database %3").arg(address.toString()).arg(service.port()).arg(database->spec().display()));
    return QCoreApplication::exec();
}

} // namespace ravlinc::appserver
