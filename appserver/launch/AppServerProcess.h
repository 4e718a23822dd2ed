#pragma once
// ravlinc-appserver run as a child process on a loopback port, for the end-to-end tests,
// the load test and the benchmarks. Its log goes to a file so that it never blocks on a pipe.

#include <QProcess>
#include <QString>

namespace ravlinc::appserver {

class AppServerProcess {
public:
    // `program` is the path of ravlinc-appserver; `database` a --database value.
    AppServerProcess(QString program, QString database, QString logFile);
    ~AppServerProcess();

    // Options of `serve` besides --listen and --database, for the next start.
    void setOptions(const QStringList &options) { m_options = options; }
    // Runs the next start with at most `descriptors` open files, as a system short of them would.
    void limitDescriptors(int descriptors) { m_descriptorLimit = descriptors; }

    // Starts serving on 127.0.0.1:port (0: a free port); false and the reason on failure.
    bool start(quint16 port, QString *error);
    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }

    // SIGTERM and wait; the exit code, or -1 when it did not end normally.
    int terminate();
    // SIGKILL and wait.
    void kill();

    QString log() const;

private:
    QString m_program;
    QString m_database;
    QString m_logFile;
    QStringList m_options;
    int m_descriptorLimit = 0;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace ravlinc::appserver
