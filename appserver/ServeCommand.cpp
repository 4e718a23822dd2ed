/*
 * Runs the serve command. It checks --listen, the limits and the log options, raises the
 * descriptor limit and opens the database once as a check. It then builds the service, listens,
 * and runs the event loop until a shutdown signal stops the service and quits. A wrong option
 * returns the usage code before anything is opened; a failure to open or to listen returns the
 * failure code.
 */
#include "AppServerService.h"
#include "CallLog.h"
#include "Commands.h"
#include "OpenDatabase.h"
#include "ShutdownSignal.h"

#include "outside/reportcounter/ServerDatabase.h"
#include "support/QuorvelIniC.h"

#include <QCoreApplication>

#include <climits>
#include <optional>

#include <sys/resource.h>

namespace ravlinc::appserver {

namespace {

constexpr quint16 kDefaultPort = 211;
constexpr qint64 kDefaultLogMaxBytes = 10 * 1024 * 1024;

// A whole number of at least `least`, or nothing.
std::optional<qint64> countOption(const CommandArguments &line, const QString &name, qint64 fallback, qint64 least)
{
    bool ok = false;
    const qint64 value = line.option(name, QString::number(fallback)).toLongLong(&ok);
    // A value that is not a whole number, or is below `least`, gives nothing; a missing option
    // reads as the fallback.
    return ok && value >= least ? std::optional(value) : std::nullopt;
}

// Every connection takes a descriptor: as many as the system lets this process have.
void raiseDescriptorLimit()
{
    rlimit limit{};
    // Only the soft limit is raised, up to the hard limit; a failing call leaves the limit as it
    // was and is not reported.
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::optional<ServiceLimits> serviceLimits(const CommandArguments &line)
{
    const ServiceLimits defaults;
    const auto connections = countOption(line, QStringLiteral("--max-connections"), defaults.maxConnections, 1);
    const auto idle = countOption(line, QStringLiteral("--idle-timeout"), defaults.idleTimeoutSeconds, 1);
    // The timeout is also kept at or below INT_MAX/1000 seconds, so it still fits an int once
    // counted in milliseconds.
    if (!connections || !idle || *connections > INT_MAX || *idle > INT_MAX / 1000)
        return std::nullopt;
    ServiceLimits limits;
    limits.maxConnections = int(*connections);
    limits.idleTimeoutSeconds = int(*idle);
    return limits;
}

// The log file, when one is given; false after saying why it cannot be used.
bool openLog(const CommandArguments &line, int *exitCode)
{
    const auto maxBytes = countOption(line, QStringLiteral("--log-max-bytes"), kDefaultLogMaxBytes, 1024);
    if (!maxBytes) {
        *exitCode = fail(kExitUsage, QStringLiteral("--log-max-bytes must be a number of bytes, at least 1024"));
        return false;
    }
    const QString path = line.option(QStringLiteral("--log"));
    QString error;
    // Without --log nothing is opened and it succeeds, but --log-max-bytes is still checked first.
    if (path.isEmpty() || logToFile(path, *maxBytes, &error))
        return true;
    *exitCode = fail(kExitFailed, error);
    return false;
}

// 127.0.0.1 and the port of the profile's first server, as the clients of this machine use it.
QString defaultListen()
{
    const Variant servers = TQuorvelIniC().ServerList();
    // Only a two-dimensional server list is read, at index 1 and the lowest index of its second
    // dimension; any other shape gives 0.
    const qint64 port = servers.isArray() && servers.dimensions() == 2 ? servers.at(1, servers.low(2)).toInt() : 0;
    // 0, or any number outside 1..65535, falls back to kDefaultPort.
    return QStringLiteral("127.0.0.1:%1").arg(port > 0 && port <= 65535 ? quint16(port) : kDefaultPort);
}

} // namespace

int serve(const CommandArguments &line)
{
    const auto listen = HostPort::parse(line.option(QStringLiteral("--listen"), defaultListen()));
    // A failed parse builds a null address from an empty string, so one test covers both cases.
    const QHostAddress address(listen ? listen->host : QString());
    if (!listen || address.isNull())
        return fail(kExitUsage, QStringLiteral("--listen must be an address and a port, as 127.0.0.1:211"));
    const auto limits = serviceLimits(line);
    if (!limits)
        return fail(kExitUsage, QStringLiteral("--max-connections and --idle-timeout must be whole numbers, at least 1"));
    int exitCode = 0;
    if (!openLog(line, &exitCode))
        return exitCode;
    raiseDescriptorLimit();
    // Opened here to report a wrong address or schema at once; the service opens its own.
    auto checked = openDatabase(line);
    if (!checked)
        return kExitFailed;
    // Only the address is kept; this connection is released before the service opens its own.
    const reportcounter::DatabaseAddress storage = checked->spec();
    checked.reset();
    ShutdownSignal shutdownSignal;
    AppServerService service(storage, *limits);
    QString error;
    if (!service.listen(address, listen->port, &error))
        return fail(kExitFailed, error);
    // The lambda holds the service by reference; both live until exec returns.
    QObject::connect(&shutdownSignal, &ShutdownSignal::requested, &service, [&service] {
        logLine(QStringLiteral("shutting down"));
        service.shutdown();
        QCoreApplication::quit();
    });
    logLine(QStringLiteral("listening on %1:%2, database %3, at most %4 connections, idle ones closed after %5 s")
                .arg(address.toString()).arg(service.port()).arg(storage.display()).arg(limits->maxConnections).arg(limits->idleTimeoutSeconds));
    return QCoreApplication::exec();
}

} // namespace ravlinc::appserver
