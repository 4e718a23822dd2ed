/*
 * Runs one load-test client. For each job it ensures a connection, sends one Request call carrying
 * a record tagged with the client and job number, and files the outcome as acknowledged, refused
 * or broken. The shared counter is raised on each acknowledgement so the test can time its kill.
 */
#include "LoadClient.h"

#include "outside/reportcounter/ReportCounterModule.h"
#include "platform/data/WireClient.h"
#include "tests/appserver/JobRecords.h"

#include <QDeadlineTimer>
#include <QThread>

namespace ravlinc::testing {

namespace {

constexpr int kReconnectForMs = 60000;
constexpr int kTimeoutMs = 30000;

// Already connected returns true at once. Otherwise connectTo is retried every 20 ms until it
// succeeds, or false is returned once the 60 s deadline, which starts fresh on each call, has
// passed.
bool ensureConnected(WireClient &client, quint16 port)
{
    const QDeadlineTimer deadline(kReconnectForMs);
    while (!client.isConnected()) {
        try {
            client.connectTo(QStringLiteral("127.0.0.1"), port, QLatin1String(reportcounter::kModuleClassName), kTimeoutMs);
        } catch (const ConnectionError &) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
    }
    return true;
}

} // namespace

LoadClientResult runLoadClient(quint16 port, int client, int jobs, std::atomic<int> &acknowledgedSoFar)
{
    LoadClientResult result;
    WireClient wire;
    wire.setCallTimeout(kTimeoutMs);
    for (int n = 0; n < jobs; ++n) {
        if (!ensureConnected(wire, port)) {
            result.gaveUp = true;
            return result;
        }
        const QString tag = QStringLiteral("L%1-%2").arg(client).arg(n);
        try {
            const QString answer = wire.call(QStringLiteral("Request"), {jobRecord(tag)}).toString();
            // A reply of ERROR in any letter case counts as a refusal; any other reply is kept as
            // the job's reference.
            if (answer.compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0) {
                ++result.refused;
                continue;
            }
            result.acknowledged.append({answer, tag});
            ++acknowledgedSoFar;
        } catch (const ConnectionError &) {
            ++result.broken;
        } catch (const RemoteError &) {
            ++result.refused;
        }
    }
    return result;
}

} // namespace ravlinc::testing
