/*
 * Opens a SQLite database's "-wal" file a second time through the connection's own VFS and syncs
 * it on request. open finds the VFS and opens the log into a buffer sized for that VFS's file
 * object. It then syncs the folder and the log once before handing the log out. sync serializes
 * its callers with a mutex and keeps the first failure, and the destructor closes the file through
 * the VFS's own methods.
 */
#include "WalFile.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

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

// The system's reason when the VFS left one, else SQLite's.
QString failure(const QString &what, int code)
{
    // errno is set to zero before each VFS call made here, so a nonzero value was left by that
    // call.
    return errno ? systemError(what) : QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errstr(code)));
}

sqlite3_vfs *vfsOf(sqlite3 *database)
{
    sqlite3_vfs *vfs = nullptr;
    // vfs stays null when the file control fails, which open reports as an error.
    sqlite3_file_control(database, "main", SQLITE_FCNTL_VFS_POINTER, &vfs);
    return vfs;
}

// The log's name in its folder must survive a crash as well as its contents.
QString syncFolderOf(const QString &path)
{
    // Opening the folder read-only is enough to fsync it.
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = folder >= 0 && ::fsync(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    return synced ? QString() : systemError(QStringLiteral("cannot sync the folder of %1").arg(path));
}

} // namespace

WalFile::WalFile(QByteArray path, std::unique_ptr<char[]> file) : m_path(std::move(path)), m_file(std::move(file))
{
}

std::unique_ptr<WalFile> WalFile::open(sqlite3 *database, QString *error)
{
    sqlite3_vfs *vfs = vfsOf(database);
    const QByteArray path = QByteArray(sqlite3_db_filename(database, "main")) + "-wal";
    const QString name = QFile::decodeName(path);
    if (!vfs) {
        *error = QStringLiteral("cannot find the VFS of %1").arg(name);
        return nullptr;
    }
    // A sqlite3_file is only the head of a VFS-specific object of szOsFile bytes, so the whole
    // object is allocated here.
    auto file = std::make_unique<char[]>(size_t(vfs->szOsFile));
    auto *handle = reinterpret_cast<sqlite3_file *>(file.get());
    errno = 0;
    const int code = vfs->xOpen(vfs, path.constData(), handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_WAL, nullptr);
    if (code != SQLITE_OK) {
        *error = failure(QStringLiteral("cannot open %1").arg(name), code);
        // A file the VFS could not open may still need closing.
        if (handle->pMethods)
            handle->pMethods->xClose(handle);
        return nullptr;
    }
    // From here the WalFile owns the open file, so the early returns below close it through the
    // destructor.
    std::unique_ptr<WalFile> log(new WalFile(path, std::move(file)));
    if (const QString problem = syncFolderOf(name); !problem.isEmpty()) {
        *error = problem;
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
    file()->pMethods->xClose(file());
}

sqlite3_file *WalFile::file() const
{
    return reinterpret_cast<sqlite3_file *>(m_file.get());
}

QString WalFile::sync() const
{
    const std::lock_guard lock(m_mutex);
    if (!m_failure.isEmpty())
        return m_failure;
    errno = 0;
    // SQLITE_SYNC_NORMAL asks for an ordinary sync rather than SQLITE_SYNC_FULL.
    if (const int code = file()->pMethods->xSync(file(), SQLITE_SYNC_NORMAL); code != SQLITE_OK)
        m_failure = failure(QStringLiteral("the write-ahead log could not be synced"), code)
                    + QStringLiteral("; changes are refused until the service is restarted");
    // Empty on success, since no failure has been recorded.
    return m_failure;
}

} // namespace ravlinc::reportcounter
