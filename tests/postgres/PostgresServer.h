#pragma once
// A PostgreSQL server for the tests: the one RAVLINC_TEST_POSTGRESQL names, or a throwaway
// cluster in a temporary folder on a free loopback port (initdb and pg_ctl from
// `pg_config --bindir`, run as the user "postgres" when this process is root).

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace ravlinc::testing {

class PostgresServer {
public:
    // Nothing, and the reason in `why`, when no server can be had on this machine.
    static std::unique_ptr<PostgresServer> start(QString *why);
    ~PostgresServer();

    // "postgresql://postgres@127.0.0.1:PORT/postgres"
    QString url() const { return m_url; }

private:
    PostgresServer() = default;
    bool startCluster(QString *why);
    bool runAsOwner(const QString &tool, const QStringList &args, QString *why) const;

    QString m_url;
    QString m_binDir;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_dataDir;
    bool m_asPostgresUser = false;
};

} // namespace ravlinc::testing
