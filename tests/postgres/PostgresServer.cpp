/*
 * Provides the PostgreSQL server the tests use. start takes the URL from RAVLINC_TEST_POSTGRESQL
 * when it is set. Otherwise it finds initdb through pg_config, and startCluster creates a cluster
 * in a temporary folder, starts it with pg_ctl on a free loopback port and builds the URL.
 * runAsOwner runs each tool, through runuser as postgres when this process is root. The destructor
 * stops the cluster only when a data folder was set.
 */
#include "PostgresServer.h"

#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>

#include <pwd.h>
#include <unistd.h>

namespace ravlinc::testing {

namespace {

// Limit for each initdb or pg_ctl run, which includes pg_ctl waiting for the server to start.
constexpr int kToolTimeoutMs = 120000;

QString pgBinDir()
{
    QProcess config;
    config.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    // Any failure to run pg_config gives an empty folder, which start reports as no binaries.
    if (!config.waitForFinished(10000) || config.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(config.readAllStandardOutput()).trimmed();
}

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    // Listening on port 0 lets the system pick a free port; the probe closes on return, leaving
    // the number for the server.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

std::unique_ptr<PostgresServer> PostgresServer::start(QString *why)
{
    std::unique_ptr<PostgresServer> server(new PostgresServer);
    const QString named = qEnvironmentVariable("RAVLINC_TEST_POSTGRESQL");
    // A named server is used as it is: with no data folder, the destructor leaves it running.
    if (!named.isEmpty()) {
        server->m_url = named;
        return server;
    }
    server->m_binDir = pgBinDir();
    // initdb itself must exist in the folder; a working pg_config is not enough.
    if (server->m_binDir.isEmpty() || !QFileInfo::exists(server->m_binDir + QStringLiteral("/initdb"))) {
        *why = QStringLiteral("no PostgreSQL binaries (pg_config --bindir)");
        return nullptr;
    }
    return server->startCluster(why) ? std::move(server) : nullptr;
}

bool PostgresServer::runAsOwner(const QString &tool, const QStringList &args, QString *why) const
{
    const QString program = m_binDir + QLatin1Char('/') + tool;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // runuser -u postgres -- program args runs the tool as postgres; the merged output becomes the
    // reason on failure.
    if (m_asPostgresUser)
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + args);
    else
        process.start(program, args);
    // Success needs a finish within the limit, a normal exit and code 0; a crash or timeout fails
    // with whatever output was read.
    if (process.waitForFinished(kToolTimeoutMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    *why = QStringLiteral("%1 failed: %2").arg(tool, QString::fromLocal8Bit(process.readAll()));
    return false;
}

bool PostgresServer::startCluster(QString *why)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        *why = QStringLiteral("no temporary folder");
        return false;
    }
    // The server refuses to run as root: the cluster belongs to "postgres" then.
    m_asPostgresUser = ::geteuid() == 0;
    if (m_asPostgresUser) {
        const passwd *owner = ::getpwnam("postgres");
        // The temporary folder must belong to postgres so that initdb, running as that user, can
        // create the data folder inside it.
        if (!owner || ::chown(m_dir->path().toLocal8Bit().constData(), owner->pw_uid, owner->pw_gid) != 0) {
            *why = QStringLiteral("running as root without a user \"postgres\" to own the cluster");
            return false;
        }
    }
    // Set before initdb, so a server dropped after a later failure still tries a stop, whose error
    // is ignored.
    m_dataDir = m_dir->filePath(QStringLiteral("data"));
    const quint16 port = freeLoopbackPort();
    // Superuser postgres with trust authentication, so the URL needs no password; -N skips syncing
    // to disk.
    if (!runAsOwner(QStringLiteral("initdb"), {QStringLiteral("-D"), m_dataDir, QStringLiteral("-U"), QStringLiteral("postgres"),
                                               QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-N")}, why))
        return false;
    const QString options = QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2").arg(port).arg(m_dataDir);
    // -w makes pg_ctl wait until the server is up before it returns, so the URL works as soon as
    // start succeeds.
    if (!runAsOwner(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_dataDir, QStringLiteral("-l"), m_dir->filePath(QStringLiteral("server.log")),
                                               QStringLiteral("-o"), options, QStringLiteral("-w"), QStringLiteral("start")}, why))
        return false;
    m_url = QStringLiteral("postgresql://postgres@127.0.0.1:%1/postgres").arg(port);
    return true;
}

PostgresServer::~PostgresServer()
{
    if (!m_dataDir.isEmpty()) {
        QString ignored;
        // Fast shutdown; a failure here has nowhere to be reported, so its reason is dropped.
        runAsOwner(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_dataDir, QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")}, &ignored);
    }
}

} // namespace ravlinc::testing
