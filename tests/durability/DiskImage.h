#pragma once
// A database as the disk keeps it, looked at as the next start of the service would: a copy
// of the file and its log, opened through the default VFS, which replays the log.

#include <QHash>
#include <QString>
#include <QStringList>

namespace ravlinc::testing {

struct DiskImage {
    QString problem;            // why it could not be read; empty when it could
    QStringList integrity;      // PRAGMA integrity_check: "ok" alone for a sound file
    QMultiHash<QString, QString> rows;

    // `rowsQuery` gives a key and a value per row.
    static DiskImage of(const QString &databasePath, const char *rowsQuery);
};

} // namespace ravlinc::testing
