#pragma once
// The write-ahead log of a SQLite database, opened a second time on its own so that its
// commits can be made durable from another thread: with synchronous=NORMAL SQLite writes a
// commit into the log without waiting for the disk, and whoever answers for the commit waits
// for the disk here first. Syncing any descriptor of the file syncs what every writer wrote.
// The log is opened through the connection's own VFS, so that a VFS that stands for the disk
// sees this sync like SQLite's own.

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>

struct sqlite3;
struct sqlite3_file;
struct sqlite3_vfs;

namespace ravlinc::reportcounter {

class WalFile {
public:
    // The log of the connection's main database; nothing and the reason when it cannot be
    // opened (it exists once the database is in WAL mode and has been read).
    static std::unique_ptr<WalFile> open(sqlite3 *database, QString *error);
    ~WalFile();
    WalFile(const WalFile &) = delete;
    WalFile &operator=(const WalFile &) = delete;

    // Waits until everything written to the log so far is on disk; the error text, or empty.
    // Once a sync has failed, every later one fails with its reason: the system may have
    // dropped what it could not write and report the next sync as a success, while later
    // commits follow the lost ones in the log and are lost with them. Safe from any thread.
    QString sync() const;

private:
    WalFile(QByteArray path, std::unique_ptr<char[]> file);
    sqlite3_file *file() const;

    // The VFS may keep the name while the file is open.
    const QByteArray m_path;
    const std::unique_ptr<char[]> m_file;
    mutable std::mutex m_mutex;
    mutable QString m_failure;
};

} // namespace ravlinc::reportcounter
