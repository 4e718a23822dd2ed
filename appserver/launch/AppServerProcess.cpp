/*
 * Runs the server as a child process whose output is appended to a log file, and learns its port
 * by polling that file for the listening line. Options and the descriptor limit must be set before
 * start. terminate falls back to kill after a timeout, and the destructor kills a child that is
 * still running.
 */
#include "AppServerProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

#include <sys/resource.h>

namespace ravlinc::appserver {

namespace {
constexpr int kStartTimeoutMs = 15000;
constexpr int kStopTimeoutMs = 30000;
}

AppServerProcess::AppServerProcess(QString program, QString database, QString logFile)
    : m_program(std::move(program)), m_database(std::move(database)), m_logFile(std::move(logFile))
{
}

AppServerProcess::~AppServerProcess()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

bool AppServerProcess::start(quint16 port, QString *error)
{
    // Removing the old log first keeps the port search from matching a line left by an earlier
    // run.
    QFile::remove(m_logFile);
    m_process.setStandardOutputFile(m_logFile, QIODevice::Append);
    m_process.setStandardErrorFile(m_logFile, QIODevice::Append);
    // The modifier runs in the child before exec, so the descriptor limit applies only to the
    // server; 0 leaves the inherited limit as it is.
    m_process.setChildProcessModifier([limit = rlim_t(m_descriptorLimit)] {
        if (limit > 0) {
            const rlimit descriptors{limit, limit};
            ::setrlimit(RLIMIT_NOFILE, &descriptors);
        }
    });
    m_process.start(m_program, QStringList{QStringLiteral("serve"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(port),
                                           QStringLiteral("--database"), m_database}
                                   + m_options);
    if (!m_process.waitForStarted(kStartTimeoutMs)) {
        *error = m_process.errorString();
        return false;
    }
    static const QRegularExpression listening(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    const QDeadlineTimer deadline(kStartTimeoutMs);
    // Each pass waits up to 20 ms for the child to end, so a server that dies while starting is
    // reported with its log instead of waiting out the whole deadline.
    while (!deadline.hasExpired()) {
        const QRegularExpressionMatch match = listening.match(log());
        if (match.hasMatch()) {
            // With port 0, the captured number is the port the server actually bound.
            m_port = quint16(match.captured(1).toUInt());
            return true;
        }
        if (m_process.waitForFinished(20)) {
            *error = QStringLiteral("ravlinc-appserver ended: ") + log();
            return false;
        }
    }
    *error = QStringLiteral("ravlinc-appserver did not start listening: ") + log();
    kill();
    return false;
}

int AppServerProcess::terminate()
{
    m_process.terminate();
    if (!m_process.waitForFinished(kStopTimeoutMs)) {
        kill();
        return -1;
    }
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void AppServerProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(kStopTimeoutMs);
}

QString AppServerProcess::log() const
{
    QFile file(m_logFile);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace ravlinc::appserver
