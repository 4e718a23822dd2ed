/*
 * Builds log paths from a base directory and appends lines there; each line is opened, written and
 * closed in one call.
 */
#include "LogFile.h"

#include "ProfilePath.h"
#include "QuorvelKey.h"
#include "platform/system/Registry.h"

#include <QDir>
#include <QFile>

namespace ravlinc {

const char *LogFile::lineBreak()
{
#ifdef Q_OS_WIN
    return "\r\n";
#else
    return "\n";
#endif
}

QString LogFile::firstUsableBase(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        // Candidates are trimmed and normalised first; empty or relative ones are skipped.
        const QString dir = NormalizeDirectory(candidate.trimmed());
        if (!dir.isEmpty() && QDir::isAbsolutePath(dir))
            return dir;
    }
    return {};
}

QStringList LogFile::installationDirectories()
{
    const Registry registry = Registry::system();
    return {registry.text(QuorvelRegistryKey(), QStringLiteral("ClientPath")),
            registry.text(QuorvelRegistryKey(), QStringLiteral("ServerPath"))};
}

QString LogFile::logDirectory(const QString &base)
{
    // A separator is added both before "Log" and after it, whether or not the base already ends
    // with one.
    return IncludeTrailingSeparator(IncludeTrailingSeparator(base) + QStringLiteral("Log"));
}

bool LogFile::appendLine(const QString &base, const QString &fileName, const QString &line)
{
    if (base.isEmpty())
        return false;
    const QString dir = logDirectory(base);
    if (!QDir().mkpath(dir))
        return false;
    QFile file(dir + fileName);
    // Unbuffered hands the whole line to a single write call rather than to Qt's buffer.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = line.toUtf8() + lineBreak();
    // True only when every byte of the UTF-8 line and its break was written.
    return file.write(bytes) == bytes.size();
}

} // namespace ravlinc
