/*
 * Stats the path to get the device and inode it names at this moment.
 */
#include "FileIdentity.h"

#include <QFile>

namespace ravlinc {

std::optional<FileIdentity> fileIdentityOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity::of(info);
}

} // namespace ravlinc
