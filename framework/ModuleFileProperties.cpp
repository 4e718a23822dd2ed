/*
 * Builds a plain-text description of a file from QFileInfo, with its size and dates written in the
 * system locale.
 */
#include "framework/ModuleFileProperties.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace ravlinc {

QString ModuleFileProperties::describe(const QString &path)
{
    const QFileInfo file(path);
    // A folder or a missing path gets the does-not-exist text too, since isFile() is false for
    // both.
    if (path.isEmpty() || !file.isFile())
        return QStringLiteral("File: %1\nThe file does not exist.").arg(QDir::toNativeSeparators(path));
    const QLocale locale = QLocale::system();
    const auto stamp = [&locale](const QDateTime &moment) { return locale.toString(moment, QLocale::ShortFormat); };
    return QStringLiteral("File: %1\nFolder: %2\nSize: %3 bytes\nCreated: %4\nModified: %5")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()), locale.toString(file.size()),
             stamp(file.birthTime().isValid() ? file.birthTime() : file.metadataChangeTime()),
             stamp(file.lastModified()));
}

} // namespace ravlinc
