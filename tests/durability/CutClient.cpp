#include "CutClient.h"

#include "outside/reportcounter/ReportCounterModule.h"
#include "platform/data/WireClient.h"

namespace ravlinc::testing {

namespace {

// Bounds a client whose round never cuts; far more than a round asks for.
constexpr int kMostWrites = 20000;
constexpr int kTimeoutMs = 30000;

} // namespace

CutClientOutcome runCutClient(quint16 port, const Workload &workload, int round, int client, const PowerCutDisk &disk,
                              std::atomic<int> &answeredSoFar)
{
    CutClientOutcome outcome;
    WireClient wire;
    wire.setCallTimeout(kTimeoutMs);
    try {
        wire.connectTo(QStringLiteral("127.0.0.1"), port, QLatin1String(reportcounter::kModuleClassName), kTimeoutMs);
        for (int n = 0; n < kMostWrites; ++n) {
            const Write write = workload.write(round, client, n);
            outcome.unanswered = Row{write.key, write.value};
            const Variant answer = wire.call(write.method, write.args);
            if (disk.isCut())
                return outcome;
            const std::optional<QString> stored = workload.storedValue(write, answer);
            if (!stored) {
                outcome.failure = QStringLiteral("refused: ") + answer.toString();
                return outcome;
            }
            outcome.answered.push_back({write.key, *stored});
            outcome.unanswered.reset();
            ++answeredSoFar;
        }
    } catch (const std::exception &e) {
        if (!disk.isCut())
            outcome.failure = QString::fromUtf8(e.what());
    }
    return outcome;
}

} // namespace ravlinc::testing
