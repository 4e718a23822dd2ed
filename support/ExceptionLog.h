#pragma once
// An exception report in the generator log: a header naming where it happened, the error's
// messages by kind, and the programmer's note.

#include <QString>
#include <QStringList>

#include <exception>

namespace ravlinc {

// `error` may be null (a note only). Never raises.
void LogException(const std::exception *error, const QString &location, const QString &note);

// The lines LogException writes, in order.
QStringList ExceptionReportLines(const std::exception *error, const QString &location, const QString &note);

} // namespace ravlinc
