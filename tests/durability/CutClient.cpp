/*
 * Plays one client of a power-cut round over a WireClient. It connects to the in-process module,
 * then asks the workload for one write after another and waits for each answer. The disk is
 * checked only after an answer has come. A write counts as answered, in the outcome and in the
 * shared atomic counts, only if the power was still on then. Once the disk is cut, the client
 * returns with the write under way left unanswered. A refusal, whether given as an answer or
 * raised as a RemoteError, is counted, and the client goes on.
 */
#include "CutClient.h"

#include "outside/reportcounter/ReportCounterModule.h"
#include "platform/data/WireClient.h"
#include "platform/data/WireErrors.h"

namespace ravlinc::testing {

namespace {

// Bounds a client whose round never cuts; far more than a round asks for.
constexpr int kMostWrites = 20000;
// Used both to connect and as the limit of each call.
constexpr int kTimeoutMs = 30000;

} // namespace

CutClientOutcome runCutClient(quint16 port, const Workload &workload, int round, int client, const PowerCutDisk &disk,
                              CutClientCounts &counts)
{
    CutClientOutcome outcome;
    WireClient wire;
    wire.setCallTimeout(kTimeoutMs);
    try {
        wire.connectTo(QStringLiteral("127.0.0.1"), port, QLatin1String(reportcounter::kModuleClassName), kTimeoutMs);
        for (int n = 0; n < kMostWrites; ++n) {
            const Write write = workload.write(round, client, n);
            // Set before the call and cleared only once the answer is counted, so a return at the
            // cut names the write that was under way.
            outcome.unanswered = Row{write.key, write.value};
            std::optional<QString> stored;
            QString refusal;
            try {
                const Variant answer = wire.call(write.method, write.args);
                stored = workload.storedValue(write, answer);
                refusal = answer.toString();
            } catch (const RemoteError &e) {
                refusal = QString::fromUtf8(e.what());
            }
            // Checked after the answer, so an answer that arrives once the disk is already cut is
            // neither counted as stored nor as refused.
            if (disk.isCut())
                return outcome;
            if (!stored) {
                outcome.lastRefusal = refusal;
                ++outcome.refused;
                ++counts.refused;
                continue;
            }
            outcome.answered.push_back({write.key, *stored});
            outcome.unanswered.reset();
            ++counts.answered;
        }
    } catch (const ConnectionError &e) {
        // Once the power is gone a broken connection is expected; only one while the power was on
        // is reported as a failure.
        if (!disk.isCut())
            outcome.failure = QString::fromUtf8(e.what());
    }
    return outcome;
}

} // namespace ravlinc::testing
