#include "FileBytes.h"

#include "FileIdentity.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#endif

namespace ravlinc {

#ifdef Q_OS_WIN

std::optional<QByteArray> readFileBytes(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

#else

namespace {

// An open descriptor of a file and which file it is.
struct KeptFile {
    int descriptor = -1;
    FileIdentity file;
};

// Far more files than one process reads again; past it they are all closed and kept afresh.
constexpr size_t kFilesKept = 64;

std::mutex keptMutex;
std::map<QByteArray, KeptFile> keptFiles;

void forget(const QByteArray &name)
{
    if (const auto found = keptFiles.find(name); found != keptFiles.end()) {
        ::close(found->second.descriptor);
        keptFiles.erase(found);
    }
}

// The kept descriptor of the file now under `name`; -1 when it cannot be opened.
int descriptorOf(const QByteArray &name, const struct stat &now)
{
    const auto found = keptFiles.find(name);
    if (found != keptFiles.end() && found->second.file == FileIdentity::of(now))
        return found->second.descriptor;
    forget(name);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    struct stat opened {};
    if (descriptor < 0 || ::fstat(descriptor, &opened) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return -1;
    }
    if (keptFiles.size() >= kFilesKept) {
        for (const auto &[kept, file] : keptFiles)
            ::close(file.descriptor);
        keptFiles.clear();
    }
    keptFiles[name] = {descriptor, FileIdentity::of(opened)};
    return descriptor;
}

// Everything from the start: the size looked at first, and more if the file grew meanwhile.
std::optional<QByteArray> readAll(int descriptor, qint64 expected)
{
    QByteArray bytes;
    qint64 done = 0;
    for (qint64 room = expected + 1;; room = qMax<qint64>(room, 4096)) {
        bytes.resize(done + room);
        const ssize_t got = ::pread(descriptor, bytes.data() + done, size_t(room), off_t(done));
        if (got < 0)
            return std::nullopt;
        done += got;
        if (got < room)
            break;
    }
    bytes.resize(done);
    return bytes;
}

} // namespace

std::optional<QByteArray> readFileBytes(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const std::lock_guard lock(keptMutex);
    struct stat now {};
    if (name.isEmpty() || ::stat(name.constData(), &now) != 0 || !S_ISREG(now.st_mode)) {
        forget(name);
        return std::nullopt;
    }
    const int descriptor = descriptorOf(name, now);
    if (descriptor < 0)
        return std::nullopt;
    return readAll(descriptor, now.st_size);
}

#endif

} // namespace ravlinc
