/*
 * Interprets configured directories that may be written in Windows form. HasDrivePart spots
 * drive-letter and UNC prefixes, which NormalizeDirectory and ResolvePath leave as written, while
 * other values get their backslashes turned into this platform's separator. ResolvePath anchors a
 * relative value to an installation directory. FindNameIgnoringCase lets a name written in any
 * case match an existing entry on a case-sensitive file system.
 */
#include "ProfilePath.h"

#include <QDir>
#include <QFileInfo>

namespace ravlinc {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

bool isPosixAbsolute(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    return path.startsWith(QLatin1Char('/'));
#endif
}

QString withPlatformSeparators(const QString &path)
{
    return QDir::toNativeSeparators(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

} // namespace

bool HasDrivePart(const QString &path)
{
    const bool driveLetter = path.size() >= 2 && path[0].isLetter() && path[0].unicode() < 0x80
        && path[1] == QLatin1Char(':');
    // A third separator is excluded, so "\\server" counts as UNC but "///x" does not.
    const bool unc = path.size() >= 3 && isSeparator(path[0]) && isSeparator(path[1]) && !isSeparator(path[2]);
    return driveLetter || unc;
}

QString IncludeTrailingSeparator(const QString &directory)
{
    if (directory.isEmpty() || isSeparator(directory.back()))
        return directory;
    // A value with a drive part keeps a backslash even on POSIX, so "C:\Data" becomes "C:\Data\".
    return directory + (HasDrivePart(directory) ? QChar(QLatin1Char('\\')) : QDir::separator());
}

QString NormalizeDirectory(const QString &directory)
{
    if (directory.isEmpty() || HasDrivePart(directory))
        return IncludeTrailingSeparator(directory);
    return IncludeTrailingSeparator(withPlatformSeparators(directory));
}

QString ResolvePath(const QString &directory, const QString &base)
{
    if (HasDrivePart(directory) || isPosixAbsolute(directory))
        return directory;
    // Only one leading separator is dropped; on POSIX "\Work\DLL" against "/opt/q/" gives
    // "/opt/q/Work/DLL".
    const QString relative = !directory.isEmpty() && isSeparator(directory.front()) ? directory.mid(1) : directory;
    return IncludeTrailingSeparator(base) + withPlatformSeparators(relative);
}

QString FindNameIgnoringCase(const QString &directory, const QString &name)
{
    const QDir dir(directory);
    // The exact name wins before any listing is made; otherwise the first listed entry that is
    // equal ignoring case is returned.
    if (directory.isEmpty() || QFileInfo::exists(dir.filePath(name)))
        return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

} // namespace ravlinc
