#pragma once
// One client of a power-cut round: stores one write after another, each answered before the
// next, until the power goes; a refused write is followed by the next, as a user would go on. What it was told is stored counts only when the power was still
// on once the answer had come: the service answers only after the sync, so that sync was
// before the cut.

#include "PowerCutDisk.h"

#include <ravlinc/Variant.h>

#include <QString>

#include <atomic>
#include <optional>
#include <utility>
#include <vector>

namespace ravlinc::testing {

// One write of a client: a call, and the row it leaves (key and value).
struct Write {
    QString method;
    VariantList args;
    QString key;
    QString value;  // empty when the answer names it
};

// What the clients of a round store, and how the rows are read back.
struct Workload {
    const char *name;
    // The `n`-th write of `client` in `round`.
    Write (*write)(int round, int client, int n);
    // The value stored under the write's key, by the answer; nothing when it was refused.
    std::optional<QString> (*storedValue)(const Write &write, const Variant &answer);
    // The key and value of every row, in two columns.
    const char *rowsQuery;
};

using Row = std::pair<QString, QString>;

struct CutClientOutcome {
    std::vector<Row> answered;       // in order
    std::optional<Row> unanswered;   // the write under way when the client stopped
    int refused = 0;
    QString lastRefusal;
    QString failure;                 // a broken connection while the power was on
};

// What the clients of a round were told so far.
struct CutClientCounts {
    std::atomic<int> answered{0};
    std::atomic<int> refused{0};
};

CutClientOutcome runCutClient(quint16 port, const Workload &workload, int round, int client, const PowerCutDisk &disk,
                              CutClientCounts &counts);

} // namespace ravlinc::testing
