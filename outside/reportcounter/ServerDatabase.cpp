/*
 * Opens the server database through Qt SQL on SQLite or PostgreSQL and creates its schema. Writes
 * run as units: write gives each unit its own transaction, or, between beginBatch and commitBatch,
 * a savepoint named rc_unit inside the batch's single transaction. On SQLite the native handle
 * m_sqlite routes statements through cached SqliteStatement objects; on other databases, cached
 * prepared QSqlQuery objects keyed by SQL text are used. leaveSyncToCaller switches SQLite to
 * synchronous NORMAL and hands the WAL file to the caller, which must then sync it before a commit
 * counts as durable.
 */
#include "ServerDatabase.h"

#include "PowerTable.h"
#include "Schema.h"
#include "SqlText.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>

namespace ravlinc::reportcounter {

namespace {

// Unique while the object lives, also across copies of this code in several modules of one
// process (the service's and the module file's), which share Qt's list of connections.
QString connectionNameFor(const void *owner)
{
    // Names the connection after the object's address in hex. An object at 0x5a10, for example,
    // uses "reportcounter-5a10".
    return QStringLiteral("reportcounter-%1").arg(quintptr(owner), 0, 16);
}

// WAL lets readers (the inspection commands) work beside the service; FULL makes every
// commit durable before it returns, so an acknowledged job survives a crash.
const QStringList kSqlitePragmas{
    QStringLiteral("PRAGMA journal_mode=WAL"),
    QStringLiteral("PRAGMA synchronous=FULL"),
};

// Qt's SQLite driver waits up to 10000 ms for another connection's lock before a statement fails
// as busy.
const QString kBusyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000");

// A VFS is named through a URI, which only a connection opened with URIs reads as one.
void setSqliteFile(QSqlDatabase &db, const DatabaseAddress &spec)
{
    if (spec.vfs.isEmpty()) {
        db.setDatabaseName(spec.path);
        db.setConnectOptions(kBusyTimeout);
        return;
    }
    // With a VFS, the name becomes a file URI of the absolute path carrying a vfs query item.
    // QUrlQuery encodes the VFS name.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(spec.path).absoluteFilePath());
    uri.setQuery(QUrlQuery({{QStringLiteral("vfs"), spec.vfs}}));
    db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    db.setConnectOptions(kBusyTimeout + QStringLiteral(";QSQLITE_OPEN_URI"));
}

} // namespace

ServerDatabase::ServerDatabase(const DatabaseAddress &spec) : m_spec(spec), m_connectionName(connectionNameFor(this))
{
}

ServerDatabase::~ServerDatabase()
{
    // The kept queries and native statements work on this connection, so they are dropped first.
    // Releasing m_db's own handle before removeDatabase means Qt finds no copy of the connection
    // still in use.
    m_statements.clear();
    m_nativeStatements.clear();
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::shared_ptr<ServerDatabase> ServerDatabase::open(const DatabaseAddress &spec, QString *error)
{
    // Created with new rather than make_shared because the constructor is private.
    std::shared_ptr<ServerDatabase> database(new ServerDatabase(spec));
    QString problem = database->connect();
    // The schema is created only over a working connection. On either failure the object is
    // dropped, and its destructor closes and removes the connection. error receives the address's
    // display text in front of the problem.
    if (problem.isEmpty())
        problem = database->createSchema();
    if (!problem.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(spec.display(), problem);
        return nullptr;
    }
    return database;
}

QString ServerDatabase::blobType() const
{
    return m_spec.kind == DatabaseAddress::Kind::Postgresql ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
}

QString ServerDatabase::connect()
{
    if (m_spec.kind == DatabaseAddress::Kind::Sqlite) {
        // SQLite creates a missing file but not its folder, so the folder is made first.
        if (!QDir().mkpath(QFileInfo(m_spec.path).absolutePath()))
            return QStringLiteral("cannot create the folder of %1").arg(m_spec.path);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        setSqliteFile(m_db, m_spec);
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
        m_db.setHostName(m_spec.host);
        m_db.setPort(m_spec.port);
        m_db.setDatabaseName(m_spec.name);
        m_db.setUserName(m_spec.user);
        m_db.setPassword(m_spec.password);
        m_db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    }
    // addDatabase returns an invalid handle when the driver plugin cannot be loaded.
    if (!m_db.isValid())
        return QStringLiteral("the Qt SQL driver for this database is not installed");
    if (!m_db.open())
        return m_db.lastError().text();
    if (m_spec.kind == DatabaseAddress::Kind::Sqlite) {
        for (const QString &pragma : kSqlitePragmas) {
            if (const QString problem = execSql(m_db, pragma); !problem.isEmpty())
                return problem;
        }
        m_sqlite = SqliteStatement::handleOf(m_db);
    }
    return {};
}

QString ServerDatabase::createSchema()
{
    // The CREATE statements and the demo-user seeding form one unit, so they commit or roll back
    // together. At open no batch is active, so this is a plain transaction.
    return write([this](QSqlDatabase &db) {
        for (const QString &statement : schemaStatements(blobType())) {
            if (const QString problem = execSql(db, statement); !problem.isEmpty())
                return problem;
        }
        return PowerTable::seedDemoUsers(db);
    });
}

QString ServerDatabase::write(const Unit &unit)
{
    // Inside a batch a failing unit undoes only its own changes. Outside a batch the unit commits
    // on its own before the call returns.
    return m_inBatch ? runInSavepoint(unit) : runInTransaction(unit);
}

QString ServerDatabase::writeOneChange(const Unit &unit)
{
    // A failing statement on PostgreSQL aborts the whole transaction: it keeps the savepoint.
    return m_inBatch && m_sqlite ? unit(m_db) : write(unit);
}

QString ServerDatabase::beginTransaction()
{
    if (m_sqlite)
        return run(QStringLiteral("BEGIN"), {});
    return m_db.transaction() ? QString() : m_db.lastError().text();
}

QString ServerDatabase::commitTransaction()
{
    if (m_sqlite)
        return run(QStringLiteral("COMMIT"), {});
    // Qt's driver also sees a PostgreSQL transaction that ended in a rollback.
    return m_db.commit() ? QString() : m_db.lastError().text();
}

void ServerDatabase::rollbackTransaction()
{
    if (m_sqlite)
        run(QStringLiteral("ROLLBACK"), {});
    else
        m_db.rollback();
}

QString ServerDatabase::runInTransaction(const Unit &unit)
{
    // If BEGIN fails, there is nothing to roll back.
    if (const QString problem = beginTransaction(); !problem.isEmpty())
        return problem;
    QString problem = unit(m_db);
    if (problem.isEmpty())
        problem = commitTransaction();
    // The rollback runs after either a failing unit or a failing COMMIT, and its own result is
    // ignored.
    if (!problem.isEmpty())
        rollbackTransaction();
    return problem;
}

QString ServerDatabase::runInSavepoint(const Unit &unit)
{
    // One savepoint name serves every unit, because each unit's savepoint is released before the
    // next unit opens its own.
    if (const QString problem = control(QStringLiteral("SAVEPOINT rc_unit")); !problem.isEmpty())
        return problem;
    const QString problem = unit(m_db);
    if (problem.isEmpty())
        return control(QStringLiteral("RELEASE SAVEPOINT rc_unit"));
    // Undo this unit only; the others of the batch stay.
    control(QStringLiteral("ROLLBACK TO SAVEPOINT rc_unit"));
    // ROLLBACK TO leaves the savepoint in place, so it is released as well. Without this, each
    // failed unit would leave another rc_unit nested inside the batch.
    control(QStringLiteral("RELEASE SAVEPOINT rc_unit"));
    return problem;
}

std::unique_ptr<WalFile> ServerDatabase::leaveSyncToCaller(QString *reason)
{
    if (!m_sqlite) {
        *reason = QStringLiteral("the database syncs its own commits");
        return nullptr;
    }
    // If the log cannot be opened, synchronous stays FULL and commits remain durable on their own.
    auto log = WalFile::open(m_sqlite, reason);
    if (!log)
        return nullptr;
    // WAL with NORMAL: a commit is written to the log, synced by the log's owner; a checkpoint
    // still syncs the database file before the log is reused.
    if (const QString problem = execSql(m_db, QStringLiteral("PRAGMA synchronous=NORMAL")); !problem.isEmpty()) {
        *reason = problem;
        return nullptr;
    }
    return log;
}

void ServerDatabase::beginBatch()
{
    if (m_inBatch)
        return;
    // When BEGIN fails, no batch starts and later writes keep committing one by one.
    m_inBatch = beginTransaction().isEmpty();
}

QString ServerDatabase::commitBatch()
{
    if (!m_inBatch)
        return {};
    // Cleared before committing, so every write that follows, including after a failed commit,
    // runs in its own transaction again.
    m_inBatch = false;
    const QString problem = commitTransaction();
    if (!problem.isEmpty())
        rollbackTransaction();
    return problem;
}

QString ServerDatabase::control(const QString &sql)
{
    // SQLite runs savepoints as kept native statements. PostgreSQL runs them unprepared, once per
    // call.
    return m_spec.kind == DatabaseAddress::Kind::Sqlite ? run(sql, {}) : execSql(m_db, sql);
}

QString ServerDatabase::runKept(const QString &sql, const QVariantList &values, QSqlQuery **kept)
{
    // The cache is keyed by the exact SQL text, so a text is prepared the first time it is seen.
    // If preparing fails, nothing is cached and kept is left unchanged.
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        QSqlQuery query(m_db);
        if (!query.prepare(sql))
            return query.lastError().text();
        found = m_statements.insert(sql, std::move(query));
    }
    *kept = &found.value();
    return execPrepared(**kept, values);
}

QString ServerDatabase::runNative(const QString &sql, const QVariantList &values, int *changed)
{
    auto found = m_nativeStatements.find(sql);
    if (found == m_nativeStatements.end())
        found = m_nativeStatements.insert(sql, std::make_shared<SqliteStatement>(m_sqlite, sql));
    return found.value()->run(values, changed);
}

QString ServerDatabase::run(const QString &sql, const QVariantList &values, int *changed)
{
    if (m_sqlite)
        return runNative(sql, values, changed);
    QSqlQuery *query = nullptr;
    const QString problem = runKept(sql, values, &query);
    // changed receives 0 when the statement failed.
    if (changed)
        *changed = problem.isEmpty() ? query->numRowsAffected() : 0;
    return problem;
}

QString ServerDatabase::runValue(const QString &sql, const QVariantList &values, QVariant *value)
{
    QSqlQuery *query = nullptr;
    const QString problem = runKept(sql, values, &query);
    *value = problem.isEmpty() && query->next() ? query->value(0) : QVariant();
    if (query)
        query->finish();  // no statement stays open across the commit
    return problem;
}

} // namespace ravlinc::reportcounter
