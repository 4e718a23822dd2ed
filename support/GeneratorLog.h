#pragma once
// The generator log: "Alert_TessalGenerator_<yyyymmdd>.log" in the log directory of the
// installation, or of the temporary directory when no installation is registered.

#include <QStringList>
#include <QString>

namespace ravlinc {

// True when the line was written; false also in an edition without the generator log.
bool WriteGeneratorLog(const QString &text);

// The base directories tried in order.
QStringList GeneratorLogBases();

} // namespace ravlinc
