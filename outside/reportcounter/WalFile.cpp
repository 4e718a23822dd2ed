#include "WalFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ravlinc::reportcounter {

namespace {

QString systemError(const QString &what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}

int openForSync(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

} // namespace

std::unique_ptr<WalFile> WalFile::open(const QString &databasePath, QString *error)
{
    const QString logPath = databasePath + QStringLiteral("-wal");
    const int descriptor = openForSync(logPath);
    if (descriptor < 0) {
        *error = systemError(QStringLiteral("cannot open %1").arg(logPath));
        return nullptr;
    }
    std::unique_ptr<WalFile> log(new WalFile(descriptor));
    // The log's name in its folder must survive a crash as well as its contents.
    const int folder = openForSync(QFileInfo(logPath).absolutePath());
    const bool folderSynced = folder >= 0 && ::fsync(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    if (!folderSynced) {
        *error = systemError(QStringLiteral("cannot sync the folder of %1").arg(logPath));
        return nullptr;
    }
    if (const QString problem = log->sync(); !problem.isEmpty()) {
        *error = problem;
        return nullptr;
    }
    return log;
}

WalFile::~WalFile()
{
    ::close(m_descriptor);
}

QString WalFile::sync() const
{
    return ::fdatasync(m_descriptor) == 0 ? QString() : systemError(QStringLiteral("the write-ahead log could not be synced"));
}

} // namespace ravlinc::reportcounter
