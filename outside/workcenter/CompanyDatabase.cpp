/*
 * Opens the company's SQLite file on a Qt connection named for this object alone and runs
 * statements on it. run prepares each distinct SQL text once, caches the query by that text, binds
 * positional values and executes. select reads rows up to a cap and then finishes the query;
 * execute only finishes it. Column values become whole numbers, decimals or texts.
 */
#include "CompanyDatabase.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace ravlinc::workcenter {

namespace {

Variant columnValue(const QVariant &value)
{
    // Only Int, LongLong and Double keep a number type. Every other type becomes its text, and a
    // null value of such a type becomes the empty text.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Variant(value.toLongLong());
    case QMetaType::Double:
        return Variant(value.toDouble());
    default:
        return Variant(value.isNull() ? QString() : value.toString());
    }
}

Row rowOf(const QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    Row row;
    row.reserve(record.count());
    for (int column = 0; column < record.count(); ++column)
        row << columnValue(query.value(column));
    return row;
}

} // namespace

CompanyDatabase::CompanyDatabase(QString connectionName) : m_connectionName(std::move(connectionName)) {}

std::unique_ptr<CompanyDatabase> CompanyDatabase::open(const QString &path, Access access, QString *error)
{
    // A fresh UUID keeps this connection's name apart from every other connection in the process.
    const QString name = QStringLiteral("ravlinc-workcenter-") + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    // SQLite waits up to 5000 ms for a lock held by another connection before failing as busy.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000");
    if (access == Access::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        if (error)
            *error = QStringLiteral("cannot open the company database %1: %2").arg(path, db.lastError().text());
        // The handle is dropped before the removal so that Qt finds no copy of the connection
        // still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return nullptr;
    }
    return std::unique_ptr<CompanyDatabase>(new CompanyDatabase(name));
}

CompanyDatabase::~CompanyDatabase()
{
    // The cached queries hold the connection, so they go first and close and removal find it
    // unused.
    m_statements.clear();
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlQuery *CompanyDatabase::run(const QString &sql, const QVariantList &binds, QString *error) const
{
    // The cache key is the exact SQL text, so two spellings of one statement are prepared twice.
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
        // Forward-only lets the driver hand out rows as it steps instead of keeping them.
        query.setForwardOnly(true);
        if (!query.prepare(sql)) {
            *error = query.lastError().text();
            return nullptr;
        }
        // A statement that failed to prepare is never cached, so it is prepared again on the next
        // call.
        found = m_statements.insert(sql, query);
    }
    QSqlQuery &query = *found;
    for (int i = 0; i < binds.size(); ++i)
        query.bindValue(i, binds.at(i));
    if (query.exec())
        return &query;
    *error = query.lastError().text();
    return nullptr;
}

QueryResult CompanyDatabase::select(const QString &sql, const QVariantList &binds, int rowCap) const
{
    QueryResult result;
    QSqlQuery *query = run(sql, binds, &result.error);
    if (!query)
        return result;
    // With rowCap 0 no row is read; with 3 the loop stops after the third row even if more remain.
    while ((rowCap < 0 || result.rows.size() < rowCap) && query->next())
        result.rows << rowOf(*query);
    // Done with it: an open statement would keep others from writing.
    query->finish();
    return result;
}

QString CompanyDatabase::execute(const QString &sql, const QVariantList &binds)
{
    QString error;
    // On failure run has already written the reason into error.
    if (QSqlQuery *query = run(sql, binds, &error))
        query->finish();
    return error;
}

sqlite3 *CompanyDatabase::sqliteHandle() const
{
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // The same check as SqliteStatement::handleOf: only Qt's SQLite driver names its handle type
    // "sqlite3*".
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace ravlinc::workcenter
