#pragma once
// One file as the system's page cache holds it: what was written since the last sync stays in
// memory, page by page, and reaches the file on disk only with a sync. Reads see the cache
// first, as they would. The caller serialises every call.

#include <QByteArray>

#include <map>

struct sqlite3_file;

namespace ravlinc::testing {

class UnsyncedFile {
public:
    static constexpr qint64 kPageSize = 4096;

    // `disk` is any open handle of the file on disk, below the cache.
    explicit UnsyncedFile(sqlite3_file *disk);

    qint64 size() const { return m_size; }
    int read(sqlite3_file *disk, void *buffer, int amount, qint64 offset) const;
    void write(const void *data, int amount, qint64 offset, sqlite3_file *disk);
    // Shortens the file on disk at once, as a file system may commit its metadata any time.
    int truncate(sqlite3_file *disk, qint64 size);
    // A sync: the unsynced pages go to the file below, which stands for the disk (it is not
    // synced itself: the power does not really go).
    int writeBack(sqlite3_file *disk);
    // The system could not write the unsynced pages back: they stay readable in the cache but
    // never reach the disk unless written again (and it reports the next sync as a success).
    void loseUnsynced();

    // The unsynced pages by their offset, as far as the file reaches.
    std::map<qint64, QByteArray> unsyncedPages() const;
    // The offset of the page written last, while it is unsynced; -1 otherwise.
    qint64 lastWrittenPage() const;

private:
    struct Page {
        QByteArray bytes;
        bool unsynced = true;
    };

    Page &pageAt(qint64 index, sqlite3_file *disk);
    QByteArray pageFromDisk(qint64 index, sqlite3_file *disk) const;
    QByteArray pageBytes(qint64 index, sqlite3_file *disk) const;
    // How much of the page at `index` lies inside the file.
    int bytesInside(qint64 index) const;

    std::map<qint64, Page> m_cache;
    qint64 m_size = 0;
    qint64 m_lastWritten = -1;
};

} // namespace ravlinc::testing
