#pragma once
// Appending one line to a log file under "<base>/Log", as one write in append mode so that
// processes logging at the same time do not interleave. Never raises.

#include <QString>
#include <QStringList>

namespace ravlinc {

class LogFile {
public:
    // The line break of this platform's text files.
    static const char *lineBreak();
    // The first candidate that can hold a log directory: non-empty and, on POSIX, absolute
    // (a Windows drive path cannot be written there, and a relative one would land in the
    // current directory).
    static QString firstUsableBase(const QStringList &candidates);
    // "ClientPath" then "ServerPath" of the installation key, as stored.
    static QStringList installationDirectories();
    // The log directory of a base directory, ending with a separator.
    static QString logDirectory(const QString &base);
    // Creates the log directory and appends `line` with a line break to `fileName` there.
    static bool appendLine(const QString &base, const QString &fileName, const QString &line);
};

} // namespace ravlinc
