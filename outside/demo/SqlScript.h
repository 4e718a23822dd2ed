#pragma once
// Splitting an SQL script into its statements: ";" ends a statement outside quotes and
// comments; "--" comments run to the end of the line.

#include <QString>
#include <QStringList>

namespace ravlinc::demo {

// The trimmed statements of the script, comments removed, empty ones left out.
QStringList sqlStatements(const QString &script);

} // namespace ravlinc::demo
