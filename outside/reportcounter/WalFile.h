#pragma once
// The write-ahead log of a SQLite database, opened a second time on its own so that its
// commits can be made durable from another thread: with synchronous=NORMAL SQLite writes a
// commit into the log without waiting for the disk, and whoever answers for the commit waits
// for the disk here first. Syncing any descriptor of the file syncs what every writer wrote.

#include <QString>

#include <memory>

namespace ravlinc::reportcounter {

class WalFile {
public:
    // The log of the database file at `databasePath`; nothing and the reason when it cannot
    // be opened (it exists once the database is in WAL mode and has been written).
    static std::unique_ptr<WalFile> open(const QString &databasePath, QString *error);
    ~WalFile();
    WalFile(const WalFile &) = delete;
    WalFile &operator=(const WalFile &) = delete;

    // Waits until everything written to the log so far is on disk; the error text, or empty.
    // Safe from any thread.
    QString sync() const;

private:
    explicit WalFile(int descriptor) : m_descriptor(descriptor) {}
    int m_descriptor;
};

} // namespace ravlinc::reportcounter
