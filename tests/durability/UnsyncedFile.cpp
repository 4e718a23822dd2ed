/*
 * Keeps a write-back page cache over one SQLite file. Writes land in 4096-byte pages held in a map
 * keyed by page index and marked unsynced. Reads take cached pages first and fall back to the file
 * below. Only writeBack pushes unsynced pages to that file, then drops them from the cache. m_size
 * grows with writes and shrinks with truncate, and bytesInside clips every page to it, so bytes
 * past the end are neither returned as data nor written back. loseUnsynced clears the marks but
 * keeps the bytes readable, and unsyncedPages and lastWrittenPage expose what a cut could still
 * lose or tear.
 */
#include "UnsyncedFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace ravlinc::testing {

UnsyncedFile::UnsyncedFile(sqlite3_file *disk)
{
    sqlite3_int64 size = 0;
    disk->pMethods->xFileSize(disk, &size);
    m_size = size;
}

QByteArray UnsyncedFile::pageFromDisk(qint64 index, sqlite3_file *disk) const
{
    // A short read fills the rest with zeros, as the page beyond the end reads.
    QByteArray bytes(kPageSize, '\0');
    disk->pMethods->xRead(disk, bytes.data(), int(kPageSize), index * kPageSize);
    return bytes;
}

QByteArray UnsyncedFile::pageBytes(qint64 index, sqlite3_file *disk) const
{
    const auto cached = m_cache.find(index);
    return cached != m_cache.end() ? cached->second.bytes : pageFromDisk(index, disk);
}

UnsyncedFile::Page &UnsyncedFile::pageAt(qint64 index, sqlite3_file *disk)
{
    auto cached = m_cache.find(index);
    if (cached == m_cache.end())
        cached = m_cache.emplace(index, Page{pageFromDisk(index, disk)}).first;
    return cached->second;
}

int UnsyncedFile::bytesInside(qint64 index) const
{
    // With m_size 10000, page 2 starts at 8192 and holds 1808 bytes, page 3 starting at 12288
    // clamps to 0, and page 0 clamps to 4096.
    return int(std::clamp(m_size - index * kPageSize, qint64(0), kPageSize));
}

int UnsyncedFile::read(sqlite3_file *disk, void *buffer, int amount, qint64 offset) const
{
    auto *out = static_cast<char *>(buffer);
    // Splits the range at page boundaries: 100 bytes at offset 4050 copy 46 bytes from page 0 and
    // 54 from page 1.
    for (qint64 at = offset; at < offset + amount;) {
        const qint64 index = at / kPageSize;
        const qint64 inPage = at - index * kPageSize;
        const qint64 length = std::min(kPageSize - inPage, offset + amount - at);
        const QByteArray page = pageBytes(index, disk);
        std::memcpy(out + (at - offset), page.constData() + inPage, size_t(length));
        at += length;
    }
    // Bytes past m_size were copied too, so they are zeroed here, as SQLite expects with a short
    // read. At offset 9000, amount 2000 and m_size 10000, 1000 bytes are kept and the last 1000
    // zeroed.
    if (offset + amount <= m_size)
        return SQLITE_OK;
    const qint64 inside = std::max(m_size - offset, qint64(0));
    std::memset(out + inside, 0, size_t(amount - inside));
    return SQLITE_IOERR_SHORT_READ;
}

void UnsyncedFile::write(const void *data, int amount, qint64 offset, sqlite3_file *disk)
{
    const auto *in = static_cast<const char *>(data);
    for (qint64 at = offset; at < offset + amount;) {
        const qint64 index = at / kPageSize;
        const qint64 inPage = at - index * kPageSize;
        const qint64 length = std::min(kPageSize - inPage, offset + amount - at);
        // The first write to a page loads it from the file below, so the bytes outside the written
        // range keep what the file held.
        Page &page = pageAt(index, disk);
        std::memcpy(page.bytes.data() + inPage, in + (at - offset), size_t(length));
        page.unsynced = true;
        // Set for each page touched, so after a write spanning pages it names the highest page of
        // that write.
        m_lastWritten = index;
        at += length;
    }
    // A write past the end grows the file, while a write inside it leaves the size as it is.
    m_size = std::max(m_size, offset + amount);
}

int UnsyncedFile::truncate(sqlite3_file *disk, qint64 size)
{
    // If the file below refuses, the cache and the size stay untouched.
    if (const int code = disk->pMethods->xTruncate(disk, size); code != SQLITE_OK)
        return code;
    m_size = size;
    // Rounds up: truncating to 5000 gives 2, dropping pages 2 onward, while page 1 keeps 904 bytes
    // and is zeroed after them below.
    const qint64 firstOutside = (size + kPageSize - 1) / kPageSize;
    m_cache.erase(m_cache.lower_bound(firstOutside), m_cache.end());
    // A page cut in two reads zeros past the end, should the file grow again.
    if (const auto straddling = m_cache.find(size / kPageSize); straddling != m_cache.end()) {
        const int inside = bytesInside(straddling->first);
        std::memset(straddling->second.bytes.data() + inside, 0, size_t(kPageSize - inside));
    }
    return SQLITE_OK;
}

int UnsyncedFile::writeBack(sqlite3_file *disk)
{
    for (auto page = m_cache.begin(); page != m_cache.end();) {
        if (!page->second.unsynced) {
            ++page;
            continue;
        }
        // Only the part inside the file is written, so a page cut by truncate never lengthens the
        // file below, and a page wholly outside it is dropped unwritten.
        if (const int inside = bytesInside(page->first); inside > 0) {
            const int code = disk->pMethods->xWrite(disk, page->second.bytes.constData(), inside, page->first * kPageSize);
            // On failure it returns at once: pages already written are erased, while the rest and
            // m_lastWritten stay as they were.
            if (code != SQLITE_OK)
                return code;
        }
        // Written pages leave the cache, so later reads of them go to the file below again.
        page = m_cache.erase(page);
    }
    m_lastWritten = -1;
    return SQLITE_OK;
}

void UnsyncedFile::loseUnsynced()
{
    // The bytes stay cached, so reads still see them, but writeBack skips every page no longer
    // marked.
    for (auto &[index, page] : m_cache)
        page.unsynced = false;
    m_lastWritten = -1;
}

std::map<qint64, QByteArray> UnsyncedFile::unsyncedPages() const
{
    std::map<qint64, QByteArray> pages;
    for (const auto &[index, page] : m_cache) {
        if (page.unsynced && bytesInside(index) > 0)
            pages.emplace(index * kPageSize, page.bytes.left(bytesInside(index)));
    }
    return pages;
}

qint64 UnsyncedFile::lastWrittenPage() const
{
    const auto page = m_cache.find(m_lastWritten);
    // After writeBack or loseUnsynced, m_lastWritten is -1 and the lookup fails. A page dropped by
    // truncate fails it too, so both give -1.
    return page != m_cache.end() && page->second.unsynced ? m_lastWritten * kPageSize : -1;
}

} // namespace ravlinc::testing
