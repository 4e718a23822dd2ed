/*
 * Stands between SQLite and the default VFS. Each named file opened through it shares one
 * UnsyncedFile per path in m_files, so writes, truncations and sizes go to that cache, and a sync
 * through any handle writes the cache back to the file below. A countdown in powered(), set by
 * cutAfter, decides which write, truncation, sync or deletion loses the power. cut() then picks,
 * by the cut's kind and seed, which unsynced bytes survive, and from then on reads, sizes and
 * every changing call fail. powerOn(), called once the cut's handles are closed, writes the kept
 * bytes straight into the files, drops the shared-memory files and the caches, and lets writes
 * through again.
 */
#include "PowerCutDisk.h"

#include <QFile>

#include <new>

namespace ravlinc::testing {

namespace {

// A handle: this, then the default VFS's own handle of the same file.
struct CachedFile {
    // Must stay first: SQLite passes the handle around as a sqlite3_file pointer, which
    // cachedFile() casts to the whole CachedFile.
    sqlite3_file base;
    PowerCutDisk *disk;
    QByteArray path;
    // Shared by every handle of the same path through m_files; this handle's reference goes when
    // close() destroys it.
    std::shared_ptr<UnsyncedFile> cache;

    // The default VFS's handle lives in the bytes right after this struct, which the constructor
    // reserves through szOsFile.
    sqlite3_file *below() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

// Unit of a torn write: the kept part of the last page is a whole number of these.
constexpr qint64 kSectorSize = 512;

CachedFile &cachedFile(sqlite3_file *file)
{
    return *reinterpret_cast<CachedFile *>(file);
}

sqlite3_file *below(sqlite3_file *file)
{
    return cachedFile(file).below();
}

// What the disk does not model (locks, the log's shared memory, sector sizes) is the default
// VFS's own.
void forwardUnmodelled(sqlite3_io_methods &methods)
{
    // Each forwarder is a lambda without captures, so it converts to the plain function pointer
    // the table takes, and it reaches the handle below through CachedFile's layout.
    methods.xLock = [](sqlite3_file *f, int level) { return below(f)->pMethods->xLock(below(f), level); };
    methods.xUnlock = [](sqlite3_file *f, int level) { return below(f)->pMethods->xUnlock(below(f), level); };
    methods.xCheckReservedLock = [](sqlite3_file *f, int *out) { return below(f)->pMethods->xCheckReservedLock(below(f), out); };
    methods.xFileControl = [](sqlite3_file *f, int op, void *arg) { return below(f)->pMethods->xFileControl(below(f), op, arg); };
    methods.xSectorSize = [](sqlite3_file *f) { return below(f)->pMethods->xSectorSize(below(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file *f) { return below(f)->pMethods->xDeviceCharacteristics(below(f)); };
    methods.xShmMap = [](sqlite3_file *f, int region, int size, int extend, void volatile **out) {
        return below(f)->pMethods->xShmMap(below(f), region, size, extend, out);
    };
    methods.xShmLock = [](sqlite3_file *f, int offset, int n, int flags) { return below(f)->pMethods->xShmLock(below(f), offset, n, flags); };
    methods.xShmBarrier = [](sqlite3_file *f) { below(f)->pMethods->xShmBarrier(below(f)); };
    methods.xShmUnmap = [](sqlite3_file *f, int deleteFlag) { return below(f)->pMethods->xShmUnmap(below(f), deleteFlag); };
}

} // namespace

// Sits over whichever VFS is the default when the disk is built.
PowerCutDisk::PowerCutDisk(const char *name) : m_below(sqlite3_vfs_find(nullptr))
{
    // Version 2 of the VFS struct reaches xCurrentTimeInt64 and stops before the system-call
    // overrides, which are left unset.
    m_vfs.iVersion = 2;
    // SQLite allocates this many bytes per open file: room for CachedFile followed by the default
    // VFS's own handle.
    m_vfs.szOsFile = int(sizeof(CachedFile)) + m_below->szOsFile;
    m_vfs.mxPathname = m_below->mxPathname;
    m_vfs.zName = name;
    m_vfs.pAppData = this;
    m_vfs.xOpen = &PowerCutDisk::open;
    m_vfs.xDelete = &PowerCutDisk::remove;
    m_vfs.xAccess = &PowerCutDisk::access;
    // What does not touch a file is the default VFS's own.
    m_vfs.xFullPathname = [](sqlite3_vfs *v, const char *name, int size, char *out) { return belowOf(v)->xFullPathname(belowOf(v), name, size, out); };
    m_vfs.xDlOpen = [](sqlite3_vfs *v, const char *name) { return belowOf(v)->xDlOpen(belowOf(v), name); };
    m_vfs.xDlError = [](sqlite3_vfs *v, int size, char *out) { belowOf(v)->xDlError(belowOf(v), size, out); };
    m_vfs.xDlSym = [](sqlite3_vfs *v, void *library, const char *symbol) { return belowOf(v)->xDlSym(belowOf(v), library, symbol); };
    m_vfs.xDlClose = [](sqlite3_vfs *v, void *library) { belowOf(v)->xDlClose(belowOf(v), library); };
    m_vfs.xRandomness = [](sqlite3_vfs *v, int size, char *out) { return belowOf(v)->xRandomness(belowOf(v), size, out); };
    m_vfs.xSleep = [](sqlite3_vfs *v, int micros) { return belowOf(v)->xSleep(belowOf(v), micros); };
    m_vfs.xCurrentTime = [](sqlite3_vfs *v, double *now) { return belowOf(v)->xCurrentTime(belowOf(v), now); };
    m_vfs.xGetLastError = [](sqlite3_vfs *v, int size, char *out) { return belowOf(v)->xGetLastError(belowOf(v), size, out); };
    m_vfs.xCurrentTimeInt64 = [](sqlite3_vfs *v, sqlite3_int64 *now) { return belowOf(v)->xCurrentTimeInt64(belowOf(v), now); };
    sqlite3_vfs_register(&m_vfs, 0);
}

PowerCutDisk::~PowerCutDisk()
{
    // Must outlive every connection opened through it, since their handles point back at this
    // object through pAppData and CachedFile::disk.
    sqlite3_vfs_unregister(&m_vfs);
}

const sqlite3_io_methods *PowerCutDisk::methods()
{
    // Built once, on first use, as a function-local static, and shared by every cached handle.
    static const sqlite3_io_methods methods = [] {
        sqlite3_io_methods table{};
        // Version 2: no memory-mapped reads, which would pass the cache by.
        table.iVersion = 2;
        // Only these six calls go through the cache and the power state; forwardUnmodelled fills
        // in the rest.
        table.xClose = &PowerCutDisk::close;
        table.xRead = &PowerCutDisk::read;
        table.xWrite = &PowerCutDisk::write;
        table.xTruncate = &PowerCutDisk::truncate;
        table.xSync = &PowerCutDisk::sync;
        table.xFileSize = &PowerCutDisk::fileSize;
        forwardUnmodelled(table);
        return table;
    }();
    return &methods;
}

PowerCutDisk &PowerCutDisk::of(sqlite3_vfs *vfs)
{
    // pAppData was set to this object by the constructor.
    return *static_cast<PowerCutDisk *>(vfs->pAppData);
}

sqlite3_vfs *PowerCutDisk::belowOf(sqlite3_vfs *vfs)
{
    return of(vfs).m_below;
}

int PowerCutDisk::open(sqlite3_vfs *vfs, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    PowerCutDisk &disk = of(vfs);
    // A temporary file without a name does not outlive its connection: nothing to keep.
    if (!name)
        return disk.m_below->xOpen(disk.m_below, name, file, flags, outFlags);
    // Placement-new into the buffer SQLite gave, sized by szOsFile; file->pMethods stays unset
    // until the open has succeeded.
    auto *handle = new (file) CachedFile{{nullptr}, &disk, QByteArray(name), nullptr};
    const int code = disk.m_below->xOpen(disk.m_below, name, handle->below(), flags, outFlags);
    if (code != SQLITE_OK) {
        // The default VFS may have set its methods even though its open failed, and then its
        // handle still needs closing.
        if (handle->below()->pMethods)
            handle->below()->pMethods->xClose(handle->below());
        handle->~CachedFile();
        // A null pMethods tells SQLite not to call xClose on a handle whose open failed.
        file->pMethods = nullptr;
        return code;
    }
    const std::lock_guard lock(disk.m_mutex);
    // A second handle of the same path, such as another connection to the database, finds the
    // existing cache and so sees its unsynced writes.
    std::shared_ptr<UnsyncedFile> &cache = disk.m_files[handle->path];
    if (!cache)
        cache = std::make_shared<UnsyncedFile>(handle->below());
    handle->cache = cache;
    file->pMethods = methods();
    return SQLITE_OK;
}

int PowerCutDisk::remove(sqlite3_vfs *vfs, const char *name, int syncFolder)
{
    PowerCutDisk &disk = of(vfs);
    const std::lock_guard lock(disk.m_mutex);
    // A deletion counts towards the cut, and fails once the power is gone.
    if (!disk.powered())
        return SQLITE_IOERR_DELETE;
    // Dropping the cache means a later open of this path builds a fresh one over the file below;
    // handles still open keep the old cache through their own references.
    disk.m_files.erase(QByteArray(name));
    return disk.m_below->xDelete(disk.m_below, name, syncFolder);
}

int PowerCutDisk::access(sqlite3_vfs *vfs, const char *name, int flags, int *result)
{
    PowerCutDisk &disk = of(vfs);
    {
        const std::lock_guard lock(disk.m_mutex);
        const auto cached = disk.m_files.find(QByteArray(name));
        // An empty file counts as absent, also when its size is still in the cache only.
        if (flags == SQLITE_ACCESS_EXISTS && cached != disk.m_files.end()) {
            *result = cached->second->size() > 0;
            return SQLITE_OK;
        }
    }
    // Other kinds of check, and paths with no cache, are answered by the file below.
    return disk.m_below->xAccess(disk.m_below, name, flags, result);
}

int PowerCutDisk::close(sqlite3_file *file)
{
    CachedFile &handle = cachedFile(file);
    // Closing does not count towards the cut and still works after it, so the cut's handles can be
    // closed before powerOn.
    const int code = handle.below()->pMethods->xClose(handle.below());
    handle.~CachedFile();
    return code;
}

int PowerCutDisk::read(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    CachedFile &handle = cachedFile(file);
    const std::lock_guard lock(handle.disk->m_mutex);
    // Reads and sizes only check the cut flag and do not count down, so only changing calls can
    // bring on the cut.
    if (handle.disk->m_cut)
        return SQLITE_IOERR_READ;
    return handle.cache->read(handle.below(), buffer, amount, offset);
}

int PowerCutDisk::write(sqlite3_file *file, const void *data, int amount, sqlite3_int64 offset)
{
    CachedFile &handle = cachedFile(file);
    const std::lock_guard lock(handle.disk->m_mutex);
    if (!handle.disk->powered())
        return SQLITE_IOERR_WRITE;
    handle.cache->write(data, amount, offset, handle.below());
    // Remembered for TornLastPage: the torn page is taken from the file written last, whichever
    // handle wrote it.
    handle.disk->m_lastWritten = handle.path;
    return SQLITE_OK;
}

int PowerCutDisk::truncate(sqlite3_file *file, sqlite3_int64 size)
{
    CachedFile &handle = cachedFile(file);
    const std::lock_guard lock(handle.disk->m_mutex);
    if (!handle.disk->powered())
        return SQLITE_IOERR_TRUNCATE;
    return handle.cache->truncate(handle.below(), size);
}

int PowerCutDisk::sync(sqlite3_file *file, int)
{
    CachedFile &handle = cachedFile(file);
    PowerCutDisk &disk = *handle.disk;
    const std::lock_guard lock(disk.m_mutex);
    if (!disk.powered())
        return SQLITE_IOERR_FSYNC;
    // An injected failure hits only the first sync of that path and then clears, losing the file's
    // unsynced writes as a failed write-back would.
    if (!disk.m_failNextSync.isEmpty() && handle.path == disk.m_failNextSync) {
        disk.m_failNextSync.clear();
        handle.cache->loseUnsynced();
        return SQLITE_IOERR_FSYNC;
    }
    // A sync through any handle writes back the cache of the whole file, including writes made
    // through other handles.
    return handle.cache->writeBack(handle.below());
}

int PowerCutDisk::fileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    CachedFile &handle = cachedFile(file);
    const std::lock_guard lock(handle.disk->m_mutex);
    if (handle.disk->m_cut)
        return SQLITE_IOERR_FSTAT;
    *size = handle.cache->size();
    return SQLITE_OK;
}

bool PowerCutDisk::powered()
{
    if (m_cut)
        return false;
    // A countdown of -1 means no cut is scheduled. After cutAfter(3), for example, the first two
    // calls leave 2 and then 1 and pass. The third brings it to 0 and cuts, so the third operation
    // is the one that fails.
    if (m_operationsLeft < 0 || --m_operationsLeft > 0)
        return true;
    cut();
    return false;
}

void PowerCutDisk::cutAfter(int operations, CutKind kind, quint32 seed)
{
    const std::lock_guard lock(m_mutex);
    // A disk that is already cut ignores a new schedule until powerOn.
    if (m_cut)
        return;
    m_operationsLeft = operations;
    m_kind = kind;
    m_random.seed(seed);
    // Without this, 0 would count down to -1 on the next operation and cut there, just as 1 does;
    // here 0 means the cut comes now.
    if (operations == 0)
        cut();
}

void PowerCutDisk::cut()
{
    // The kept bytes are chosen now, while the caches still hold the unsynced pages; powerOn only
    // writes them out.
    m_kept = keptAtCut();
    // Back to the no-schedule value, so after powerOn, powered() does not count down until the
    // next cutAfter.
    m_operationsLeft = -1;
    m_cut = true;
}

std::vector<PowerCutDisk::KeptWrite> PowerCutDisk::keptAtCut()
{
    std::vector<KeptWrite> kept;
    if (m_kind == CutKind::TornLastPage) {
        const auto file = m_files.find(m_lastWritten);
        // No write yet, or a cache dropped by a deletion, leaves nothing to tear.
        if (file == m_files.end())
            return kept;
        const auto pages = file->second->unsyncedPages();
        const auto page = pages.find(file->second->lastWrittenPage());
        // The page written last may already have been synced, and then there is no unsynced page
        // to tear.
        if (page == pages.end())
            return kept;
        // Between one sector and one short of the whole page, so the page is truly torn; a page of
        // eight sectors would keep 512 to 3584 bytes.
        std::uniform_int_distribution<qint64> sectors(1, UnsyncedFile::kPageSize / kSectorSize - 1);
        kept.push_back({file->first, page->first, page->second.left(sectors(m_random) * kSectorSize)});
    } else if (m_kind == CutKind::PagesAtRandom) {
        // Each unsynced page of each file survives with even odds; the seed from cutAfter makes
        // the choice repeatable.
        std::bernoulli_distribution written(0.5);
        for (const auto &[path, cache] : m_files) {
            for (const auto &[offset, page] : cache->unsyncedPages()) {
                if (written(m_random))
                    kept.push_back({path, offset, page});
            }
        }
    }
    return kept;
}

void PowerCutDisk::failNextSync(const QString &path)
{
    const std::lock_guard lock(m_mutex);
    // Stored encoded like the paths the handles keep, so sync can compare the two directly.
    m_failNextSync = QFile::encodeName(path);
}

void PowerCutDisk::powerOn()
{
    const std::lock_guard lock(m_mutex);
    // Written straight through QFile, not through the VFS; std::exchange empties m_kept, so a
    // second powerOn writes nothing.
    for (const KeptWrite &write : std::exchange(m_kept, {})) {
        QFile file(QFile::decodeName(write.path));
        // A file that cannot be opened, or cannot be sought to the offset, keeps none of its
        // bytes.
        if (file.open(QIODevice::ReadWrite) && file.seek(write.offset))
            file.write(write.bytes);
    }
    // The log's shared memory does not outlive the machine.
    for (const auto &[path, cache] : m_files)
        QFile::remove(QFile::decodeName(path + "-shm"));
    // Dropping every cache makes the next opens start from the files as they now are, as after a
    // restart.
    m_files.clear();
    m_lastWritten.clear();
    m_failNextSync.clear();
    m_cut = false;
}

} // namespace ravlinc::testing
