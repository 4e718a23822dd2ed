/*
 * Keeps parsed language documents keyed by absolute path. An entry is reused while the file's
 * modification time and size both match. Misses go to LangDocument::load. The mutex guards only
 * the map, so parsing runs unlocked: two threads may parse the same file, and the later insert
 * replaces the earlier one.
 */
#include "i18n/LangFileCache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace ravlinc {

namespace {

// Far more files than the windows of one process use; past it the cache starts again.
constexpr qsizetype kFilesKept = 256;

struct CachedFile {
    QDateTime modified;
    qint64 size = 0;
    std::shared_ptr<const LangDocument> document;
};

struct Cache {
    QMutex mutex;
    QHash<QString, CachedFile> files;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

} // namespace

LangDocument::Parsed LangFileCache::load(const QString &fileName)
{
    const QFileInfo file(fileName);
    const QString key = file.absoluteFilePath();
    const QDateTime modified = file.lastModified();
    const qint64 size = file.size();
    Cache &kept = cache();
    {
        QMutexLocker lock(&kept.mutex);
        const auto found = kept.files.constFind(key);
        // A hit needs both the time and the size unchanged.
        if (found != kept.files.constEnd() && found->modified == modified && found->size == size)
            return {found->document, {}};
    }
    LangDocument::Parsed parsed = LangDocument::load(fileName);
    // Failed parses are not stored, so they are tried again on every call.
    if (parsed.document) {
        QMutexLocker lock(&kept.mutex);
        // At 256 entries the whole map is emptied rather than one entry dropped.
        if (kept.files.size() >= kFilesKept)
            kept.files.clear();
        kept.files.insert(key, {modified, size, parsed.document});
    }
    return parsed;
}

} // namespace ravlinc
