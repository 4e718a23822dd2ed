#pragma once
// A SQLite VFS over the default one that stands for a disk losing its power: every file's
// writes stay in memory until a sync of the file (through any of its handles) takes them to
// the file below, so the files below hold exactly what a disk would keep. At the cut nothing
// reaches the files any more, and what was not synced is gone, apart from what the cut's kind
// lets through; once every handle of the cut is closed, the power comes back.

#include "UnsyncedFile.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace ravlinc::testing {

class PowerCutDisk {
public:
    // What reaches the disk of the writes that were not synced when the power went.
    enum class CutKind {
        Nothing,
        TornLastPage,       // a leading part of the page written last
        PagesAtRandom,      // each page or not, as the system's write-back may have begun on any
    };

    // Registers the VFS under `name`, not as the default.
    explicit PowerCutDisk(const char *name);
    ~PowerCutDisk();
    PowerCutDisk(const PowerCutDisk &) = delete;
    PowerCutDisk &operator=(const PowerCutDisk &) = delete;

    QString vfsName() const { return QString::fromLatin1(m_vfs.zName); }

    // The power goes when `operations` more writes, truncations, syncs or deletions have been
    // asked for, on whichever thread asks (at once for none); that one fails, as does
    // everything after it.
    void cutAfter(int operations, CutKind kind, quint32 seed);
    bool isCut() const { return m_cut; }
    // The next sync of the file at `path` fails as the system's write-back does (UnsyncedFile).
    void failNextSync(const QString &path);
    // When every handle opened before the cut is closed: the files hold what the disk kept,
    // and the disk takes writes again.
    void powerOn();

private:
    struct KeptWrite {
        QByteArray path;
        qint64 offset;
        QByteArray bytes;
    };

    static const sqlite3_io_methods *methods();
    static PowerCutDisk &of(sqlite3_vfs *vfs);
    static sqlite3_vfs *belowOf(sqlite3_vfs *vfs);

    static int open(sqlite3_vfs *vfs, const char *name, sqlite3_file *file, int flags, int *outFlags);
    static int remove(sqlite3_vfs *vfs, const char *name, int syncFolder);
    static int access(sqlite3_vfs *vfs, const char *name, int flags, int *result);

    static int close(sqlite3_file *file);
    static int read(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset);
    static int write(sqlite3_file *file, const void *data, int amount, sqlite3_int64 offset);
    static int truncate(sqlite3_file *file, sqlite3_int64 size);
    static int sync(sqlite3_file *file, int flags);
    static int fileSize(sqlite3_file *file, sqlite3_int64 *size);

    // Under the lock: false once the power is gone, and for the operation that cuts it.
    bool powered();
    void cut();
    std::vector<KeptWrite> keptAtCut();

    sqlite3_vfs m_vfs{};
    sqlite3_vfs *m_below;
    std::mutex m_mutex;
    std::map<QByteArray, std::shared_ptr<UnsyncedFile>> m_files;
    QByteArray m_lastWritten;
    QByteArray m_failNextSync;
    std::atomic<bool> m_cut{false};
    int m_operationsLeft = -1;
    CutKind m_kind = CutKind::Nothing;
    std::mt19937 m_random;
    std::vector<KeptWrite> m_kept;
};

} // namespace ravlinc::testing
