#pragma once
// Alert logs: one file per component name and period, "Alert_<name>_<stamp>.log" in the log
// directory, written by library code when it swallows an unexpected failure.

#include <QDate>
#include <QString>
#include <QStringList>

namespace ravlinc {

enum class AlertLogBase {
    Installation,    // the client, else the server installation, else beside the host program
    HostExecutable,  // beside the host program (the file updater)
};

// True when the line was written. `period` "D" (daily), "M" (monthly), "Y" (yearly); anything
// else is daily. Never raises.
bool WriteAlertLog(const QString &name, const QString &text, const QString &period,
                   AlertLogBase base = AlertLogBase::Installation);

// "Alert_libstrs_202403.log"; a name with a dot gets no ".log".
QString AlertLogFileName(const QString &name, const QString &period, const QDate &date);
// The base directories tried in order.
QStringList AlertLogBases(AlertLogBase base);

} // namespace ravlinc
