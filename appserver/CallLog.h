#pragma once
// One line per call on standard output, or in a log file of bounded size: moment, client,
// call, outcome, time taken.

#include <QString>

namespace ravlinc::appserver {

void logCall(const QString &peer, const QString &call, const QString &outcome, qint64 micros);
// The same for a call of a group: the line waits until the group's lines are written together
// (writeCallLines), with one look at the clock and one write for all of them.
void queueCallLine(const QString &peer, const QString &call, const QString &outcome, qint64 micros);
void writeCallLines();
void logLine(const QString &text);
// From now on the lines go to `path`, renamed to PATH.1 when it would grow past `maxBytes`;
// false with the reason when it cannot be opened.
bool logToFile(const QString &path, qint64 maxBytes, QString *error);

} // namespace ravlinc::appserver
