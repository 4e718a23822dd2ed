/*
 * Writes one time-stamped line to the day's generator log, in the first usable base directory.
 */
#include "GeneratorLog.h"

#include "Edition.h"
#include "LogFile.h"
#include "platform/system/SystemFacts.h"

#include <QDateTime>
#include <QLocale>

namespace ravlinc {

QStringList GeneratorLogBases()
{
    QStringList bases = LogFile::installationDirectories();
    // The temporary directory follows both installation paths, so it is used only when neither of
    // them is usable.
    bases << SystemFacts::tempDirectory();
#ifdef Q_OS_WIN
    bases << QStringLiteral("C:\\Temp");
#endif
    return bases;
}

bool WriteGeneratorLog(const QString &text)
{
    // Editions without the log write nothing and report false.
    if (!edition().hasGeneratorLog)
        return false;
    try {
        const QDateTime now = QDateTime::currentDateTime();
        const QLocale locale = QLocale::system();
        // The date follows the system locale's short format, and the time is always 24-hour. The
        // file name changes each day.
        const QString stamp = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
            + now.time().toString(QStringLiteral("hh:mm:ss"));
        const QString fileName = QStringLiteral("Alert_TessalGenerator_") + now.toString(QStringLiteral("yyyyMMdd"))
            + QStringLiteral(".log");
        return LogFile::appendLine(LogFile::firstUsableBase(GeneratorLogBases()), fileName,
                                   QLatin1Char('[') + stamp + QStringLiteral("] ") + text);
    } catch (...) {
        return false;
    }
}

} // namespace ravlinc
