#pragma once
// Which file a name stands for, by device and inode: another process may remove a file or put
// another in its place, which a descriptor or a connection kept open does not notice by itself.

#include <QString>

#include <optional>

#include <sys/stat.h>

namespace ravlinc {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    static FileIdentity of(const struct stat &info) { return {info.st_dev, info.st_ino}; }
    bool operator==(const FileIdentity &) const = default;
};

// The file the path names now; nothing when there is none.
std::optional<FileIdentity> fileIdentityOf(const QString &path);

} // namespace ravlinc
