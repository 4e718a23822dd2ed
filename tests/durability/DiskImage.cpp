#include "DiskImage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <memory>

namespace ravlinc::testing {

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

QString text(sqlite3_stmt *statement, int column)
{
    // A NULL column gives a null pointer here, and so an empty string.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
}

// Runs the query, handing each row over; SQLite's error text, or empty.
QString eachRow(sqlite3 *db, const char *sql, const std::function<void(sqlite3_stmt *)> &take)
{
    sqlite3_stmt *statement = nullptr;
    // A failed prepare skips the loop and falls through to SQLite's error text; finalizing a null
    // statement does nothing.
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        take(statement);
        // Reset so the loop condition steps again; only SQLITE_DONE after the last row counts as
        // success.
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
}

bool copyIfPresent(const QString &from, const QString &to)
{
    // A missing file, such as a log that was never made, counts as copied.
    return !QFile::exists(from) || QFile::copy(from, to);
}

} // namespace

DiskImage DiskImage::of(const QString &databasePath, const char *rowsQuery)
{
    DiskImage image;
    // Declared before the connection, so it is destroyed after it: the copy is closed before its
    // directory is removed.
    QTemporaryDir copy;
    const QString path = copy.filePath(QStringLiteral("image.db"));
    if (!QFile::copy(databasePath, path) || !copyIfPresent(databasePath + QStringLiteral("-wal"), path + QStringLiteral("-wal"))) {
        image.problem = QStringLiteral("cannot copy %1").arg(databasePath);
        return image;
    }
    sqlite3 *opened = nullptr;
    // Opened read-write on the copy, so any change from replaying the log stays in the temporary
    // directory.
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const Connection db(opened, &sqlite3_close);
    if (code != SQLITE_OK) {
        image.problem = QString::fromUtf8(sqlite3_errstr(code));
        return image;
    }
    image.problem = eachRow(db.get(), "PRAGMA integrity_check", [&](sqlite3_stmt *row) { image.integrity << text(row, 0); });
    if (image.problem.isEmpty())
        image.problem = eachRow(db.get(), rowsQuery, [&](sqlite3_stmt *row) { image.rows.insert(text(row, 0), text(row, 1)); });
    return image;
}

} // namespace ravlinc::testing
