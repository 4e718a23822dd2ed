/*
 * Builds and writes alert log lines: a timestamped line is appended to a file named from the
 * component name and a period stamp, in the first usable base directory. WriteAlertLog first
 * refuses names with path separators, then builds both the file name and the line from one current
 * time, so the file's stamp and the line's time agree. Any exception is caught there and turned
 * into false.
 */
#include "AlertLog.h"

#include "LogFile.h"
#include "platform/system/SystemFacts.h"

#include <QDateTime>

namespace ravlinc {

namespace {

// Maps a period code to the QDateTime pattern of the stamp in the file name.
struct PeriodStamp {
    const char *period;
    const char *pattern;
};

constexpr PeriodStamp kStamps[] = {
    {"D", "yyyyMMdd"},
    {"M", "yyyyMM"},
    {"Y", "yyyy"},
};
constexpr char kDefaultStamp[] = "yyyyMMdd";

// An unknown or empty period falls back to the daily pattern.
QString stampPattern(const QString &period)
{
    for (const PeriodStamp &s : kStamps)
        if (period == QLatin1String(s.period))
            return QLatin1String(s.pattern);
    return QLatin1String(kDefaultStamp);
}

// A name is part of a file name: it must not lead out of the log directory.
bool isPlainName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

QString AlertLogFileName(const QString &name, const QString &period, const QDate &date)
{
    QString file = QStringLiteral("Alert_") + name + QLatin1Char('_') + date.toString(stampPattern(period));
    // Only the name is checked for a dot, not the stamp added after it.
    if (!name.contains(QLatin1Char('.')))
        file += QStringLiteral(".log");
    return file;
}

QStringList AlertLogBases(AlertLogBase base)
{
    QStringList bases;
    if (base == AlertLogBase::Installation)
        bases = LogFile::installationDirectories();
    // The host program's directory is tried after any installation directories, and outside
    // Windows the temp directory comes last.
    bases << SystemFacts::hostExecutableDirectory();
#ifndef Q_OS_WIN
    bases << SystemFacts::tempDirectory();
#endif
    return bases;
}

bool WriteAlertLog(const QString &name, const QString &text, const QString &period, AlertLogBase base)
{
    try {
        if (!isPlainName(name))
            return false;
        const QDateTime now = QDateTime::currentDateTime();
        const QString line = QLatin1Char('[') + now.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss:zzz"))
            + QStringLiteral("] ") + text;
        return LogFile::appendLine(LogFile::firstUsableBase(AlertLogBases(base)),
                                   AlertLogFileName(name, period, now.date()), line);
    } catch (...) {
        return false;
    }
}

} // namespace ravlinc
