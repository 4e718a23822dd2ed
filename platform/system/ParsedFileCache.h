#pragma once
// Files parsed once per process and kept with the bytes they were parsed from: reading a file
// again costs its bytes and a comparison, and a file whose bytes changed is parsed again at once.
// The bytes, not the modification time, decide: a rewrite of the same size within the file
// system's clock tick keeps its timestamp. Thread-safe; one cache per parsed type and use.

#include "FileBytes.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

namespace ravlinc {

template <class Parsed>
class ParsedFileCache {
public:
    // The parsed form of `bytes` read for `key` (a path, with whatever else the parse depends
    // on): the kept one when the bytes are those it was parsed from, else parse(bytes), kept.
    template <class Parse>
    Parsed parsed(const QString &key, const QByteArray &bytes, Parse parse)
    {
        {
            QMutexLocker lock(&m_mutex);
            const auto found = m_entries.constFind(key);
            if (found != m_entries.constEnd() && found->bytes == bytes)
                return found->parsed;
        }
        Parsed fresh = parse(bytes);
        QMutexLocker lock(&m_mutex);
        if (m_entries.size() >= kEntriesKept)
            m_entries.clear();
        m_entries.insert(key, {bytes, fresh});
        return fresh;
    }

    // The same for the file at `path`; nothing when there is no readable file of that name.
    template <class Parse>
    std::optional<Parsed> parsedFile(const QString &path, const QString &key, Parse parse)
    {
        const std::optional<QByteArray> bytes = readFileBytes(path);
        if (!bytes)
            return std::nullopt;
        return parsed(key, *bytes, parse);
    }

private:
    // Far more files than one process reads; past it the cache starts again.
    static constexpr qsizetype kEntriesKept = 256;

    struct Entry {
        QByteArray bytes;
        Parsed parsed;
    };
    QMutex m_mutex;
    QHash<QString, Entry> m_entries;
};

} // namespace ravlinc
