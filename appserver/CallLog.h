#pragma once
// One line per call on standard output: moment, client, call, outcome, time taken.

#include <QString>

namespace ravlinc::appserver {

void logCall(const QString &peer, const QString &call, const QString &outcome, qint64 micros);
// The same from the batch worker: written by the event loop, so that the worker, which all
// calls wait for, spends no time on the clock and the log file.
void logCallFromWorker(const QString &peer, const QString &call, const QString &outcome, qint64 micros);
void logLine(const QString &text);

} // namespace ravlinc::appserver
