#pragma once
// What a running process holds, read from /proc: its resident memory, its open descriptors and
// the processor time it has used.

#include <QtGlobal>

namespace ravlinc::testing {

qint64 residentKiB(qint64 pid);
int openDescriptors(qint64 pid);
// User and system time, in clock ticks.
qint64 processorTicks(qint64 pid);

} // namespace ravlinc::testing
