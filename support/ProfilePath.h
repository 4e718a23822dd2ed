#pragma once
// Directories as an installation configures them. Values written in Windows form keep their
// Windows meaning: a drive letter or UNC prefix is absolute and returned unchanged, a leading
// backslash is relative to the installation directory, and backslashes inside a relative value
// become this platform's separator. On POSIX a leading "/" is absolute too. Directories end with
// a separator. Symbolic links are never resolved: a path is used as configured.

#include <QString>

namespace ravlinc {

// "C:\..." or "\\server\share..." (also with forward slashes).
bool HasDrivePart(const QString &path);
// An installation directory in this platform's form, ending with a separator; empty stays empty.
QString NormalizeDirectory(const QString &directory);
// Appends the separator the path is written with when it does not end with one.
QString IncludeTrailingSeparator(const QString &directory);
// `directory` made absolute against `base` (an installation directory ending with a separator).
QString ResolvePath(const QString &directory, const QString &base);
// `name` inside `directory` as it exists there: the exact name, else the one entry whose name
// differs only in case, else `name` itself.
QString FindNameIgnoringCase(const QString &directory, const QString &name);

} // namespace ravlinc
