#pragma once
// One open connection to the application server's database, with its schema in place.
// Writes are units that either commit before the caller answers or leave nothing behind.
// Between beginBatch and commitBatch the units of many calls share one commit (each in its
// own savepoint), which is how the service groups the commits of concurrent clients.

#include "DatabaseAddress.h"

#include <QSqlDatabase>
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

    // Runs the unit and commits it (or, inside a batch, keeps it in a savepoint).
    QString write(const Unit &unit);

    void beginBatch();
    bool inBatch() const { return m_inBatch; }
    // Commits every unit written since beginBatch; an error text if that failed (all are lost).
    QString commitBatch();

private:
    explicit ServerDatabase(const DatabaseAddress &spec);
    QString connect();
    QString createSchema();
    QString runInTransaction(const Unit &unit);
    QString runInSavepoint(const Unit &unit);

    DatabaseAddress m_spec;
    QString m_connectionName;
    QSqlDatabase m_db;
    bool m_inBatch = false;
};

} // namespace ravlinc::reportcounter
