#pragma once
// One open connection to the application server's database, with its schema in place.
// Writes are units that either commit before the caller answers or leave nothing behind.
// Between beginBatch and commitBatch the units of many calls share one commit (each in its
// own savepoint), which is how the service groups the commits of concurrent clients.

#include "DatabaseAddress.h"
#include "SqliteStatement.h"
#include "WalFile.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>

namespace ravlinc::reportcounter {

class ServerDatabase {
public:
    // A unit of work: answers an error text, empty on success.
    using Unit = std::function<QString(QSqlDatabase &db)>;

    ~ServerDatabase();
    ServerDatabase(const ServerDatabase &) = delete;
    ServerDatabase &operator=(const ServerDatabase &) = delete;

    // Opens (creating the file and the schema as needed). Nothing and an error text on failure.
    static std::shared_ptr<ServerDatabase> open(const DatabaseAddress &spec, QString *error);

    const DatabaseAddress &spec() const { return m_spec; }
    QSqlDatabase &db() { return m_db; }
    // The column type for binary values in this database.
    QString blobType() const;

    // Runs a statement kept prepared on this connection, so that the same text is parsed only
    // once; `changed`, when given, receives the number of rows it changed.
    QString run(const QString &sql, const QVariantList &values, int *changed = nullptr);
    // The same for a query of one value: its first row's first column, null without a row.
    QString runValue(const QString &sql, const QVariantList &values, QVariant *value);

    // Runs the unit and commits it (or, inside a batch, keeps it in a savepoint).
    QString write(const Unit &unit);
    // The same for a unit that changes data by one statement at most. SQLite undoes a failing
    // statement by itself, so inside a batch such a unit needs no savepoint there.
    QString writeOneChange(const Unit &unit);

    // From now on a commit returns before it is on disk, and the returned log makes it durable:
    // whoever answers for a commit syncs the log first, which another thread can do while this
    // connection goes on. Nothing, and the reason, for a database whose commits wait for the
    // disk themselves (PostgreSQL) or a log that cannot be opened; commits then stay durable
    // on their own.
    std::unique_ptr<WalFile> leaveSyncToCaller(QString *reason);

    void beginBatch();
    bool inBatch() const { return m_inBatch; }
    // Commits every unit written since beginBatch; an error text if that failed (all are lost).
    QString commitBatch();

private:
    explicit ServerDatabase(const DatabaseAddress &spec);
    QString connect();
    QString createSchema();
    // On SQLite these are kept prepared like any statement; Qt's driver prepares each anew.
    QString beginTransaction();
    QString commitTransaction();
    void rollbackTransaction();
    QString runInTransaction(const Unit &unit);
    QString runInSavepoint(const Unit &unit);
    // A statement without values; kept prepared where the driver can prepare it (PostgreSQL
    // cannot prepare savepoints).
    QString control(const QString &sql);
    // Runs the kept statement of this text, preparing it the first time.
    QString runKept(const QString &sql, const QVariantList &values, QSqlQuery **kept);
    // The same through SQLite itself, for statements that return no rows.
    QString runNative(const QString &sql, const QVariantList &values, int *changed);

    DatabaseAddress m_spec;
    QString m_connectionName;
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery> m_statements;
    // SQLite's handle under m_db; null for other databases.
    sqlite3 *m_sqlite = nullptr;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_nativeStatements;
    bool m_inBatch = false;
};

} // namespace ravlinc::reportcounter
