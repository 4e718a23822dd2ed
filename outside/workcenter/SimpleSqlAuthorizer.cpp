/*
 * Judges each action SQLite reports while preparing a SIMPLESQL statement. Selects pass, listed
 * functions pass, and reads pass for open tables in main and for reads of no column from
 * non-schema names; every other action is denied. Schema names are read once, before the callback
 * is set, and the callback stays installed until destruction. The first denial's reason is kept
 * for the caller.
 */
#include "SimpleSqlAuthorizer.h"

#include <QStringList>

#include <sqlite3.h>

namespace ravlinc::workcenter {

namespace {

// Matched without regard to case, and only for reads from the main database.
const QStringList kOpenTables = {
    QStringLiteral("ADMMB"), QStringLiteral("CMSMA"),   QStringLiteral("CMSMS"),   QStringLiteral("CMSMT"),
    QStringLiteral("MOCTH"), QStringLiteral("PURMA"),   QStringLiteral("SYSINFO"), QStringLiteral("XQTINTMA"),
    QStringLiteral("XQTMA"), QStringLiteral("XQTPH"),
};

// Functions a lookup needs. Left out: those that reach outside the statement (load_extension,
// the sqlite_ ones) and those that make a text or blob as large as asked (printf, zeroblob).
const QStringList kOpenFunctions = {
    QStringLiteral("abs"),       QStringLiteral("avg"),          QStringLiteral("coalesce"),
    QStringLiteral("count"),     QStringLiteral("date"),         QStringLiteral("datetime"),
    QStringLiteral("glob"),      QStringLiteral("group_concat"), QStringLiteral("ifnull"),
    QStringLiteral("iif"),       QStringLiteral("instr"),        QStringLiteral("julianday"),
    QStringLiteral("length"),    QStringLiteral("like"),         QStringLiteral("lower"),
    QStringLiteral("ltrim"),     QStringLiteral("max"),          QStringLiteral("min"),
    QStringLiteral("nullif"),    QStringLiteral("replace"),      QStringLiteral("round"),
    QStringLiteral("rtrim"),     QStringLiteral("strftime"),     QStringLiteral("substr"),
    QStringLiteral("substring"), QStringLiteral("sum"),          QStringLiteral("time"),
    QStringLiteral("total"),     QStringLiteral("trim"),         QStringLiteral("typeof"),
    QStringLiteral("upper"),
};

struct ActionName {
    int action;
    const char *name;
};

// Readable names for denial messages; an unlisted action is reported by its number instead.
const ActionName kActionNames[] = {
    {SQLITE_CREATE_INDEX, "CREATE INDEX"},
    {SQLITE_CREATE_TABLE, "CREATE TABLE"},
    {SQLITE_CREATE_TEMP_INDEX, "CREATE TEMP INDEX"},
    {SQLITE_CREATE_TEMP_TABLE, "CREATE TEMP TABLE"},
    {SQLITE_CREATE_TEMP_TRIGGER, "CREATE TEMP TRIGGER"},
    {SQLITE_CREATE_TEMP_VIEW, "CREATE TEMP VIEW"},
    {SQLITE_CREATE_TRIGGER, "CREATE TRIGGER"},
    {SQLITE_CREATE_VIEW, "CREATE VIEW"},
    {SQLITE_DELETE, "DELETE"},
    {SQLITE_DROP_INDEX, "DROP INDEX"},
    {SQLITE_DROP_TABLE, "DROP TABLE"},
    {SQLITE_DROP_TEMP_INDEX, "DROP TEMP INDEX"},
    {SQLITE_DROP_TEMP_TABLE, "DROP TEMP TABLE"},
    {SQLITE_DROP_TEMP_TRIGGER, "DROP TEMP TRIGGER"},
    {SQLITE_DROP_TEMP_VIEW, "DROP TEMP VIEW"},
    {SQLITE_DROP_TRIGGER, "DROP TRIGGER"},
    {SQLITE_DROP_VIEW, "DROP VIEW"},
    {SQLITE_INSERT, "INSERT"},
    {SQLITE_PRAGMA, "PRAGMA"},
    {SQLITE_TRANSACTION, "a transaction"},
    {SQLITE_UPDATE, "UPDATE"},
    {SQLITE_ATTACH, "ATTACH"},
    {SQLITE_DETACH, "DETACH"},
    {SQLITE_ALTER_TABLE, "ALTER TABLE"},
    {SQLITE_REINDEX, "REINDEX"},
    {SQLITE_ANALYZE, "ANALYZE"},
    {SQLITE_CREATE_VTABLE, "CREATE VIRTUAL TABLE"},
    {SQLITE_DROP_VTABLE, "DROP VIRTUAL TABLE"},
    {SQLITE_SAVEPOINT, "SAVEPOINT"},
    {SQLITE_RECURSIVE, "a recursive query"},
};

QString actionName(int action)
{
    for (const ActionName &known : kActionNames) {
        if (known.action == action)
            return QLatin1String(known.name);
    }
    return QStringLiteral("the action %1").arg(action);
}

// SQLite passes null for authorizer arguments that do not apply to an action; these become the
// empty text.
QString textOf(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// The names of the main and temporary schemas, case-folded, read before the authorizer is in
// place: it may not run statements of its own on the connection.
QSet<QString> schemaNames(sqlite3 *db)
{
    // The temp schema is read too, so a temporary object's name also counts as a schema object.
    static const char kNames[] = "SELECT name FROM main.sqlite_master UNION ALL SELECT name FROM temp.sqlite_master";
    QSet<QString> names;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, kNames, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            names.insert(textOf(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))).toCaseFolded());
    }
    // Runs on the failure path as well; sqlite3_finalize on a null statement is a no-op.
    sqlite3_finalize(statement);
    return names;
}

} // namespace

// The schema query runs in the initializer list, so it finishes before the callback is installed
// in the body.
SimpleSqlAuthorizer::SimpleSqlAuthorizer(sqlite3 *db) : m_db(db), m_schemaNames(schemaNames(db))
{
    sqlite3_set_authorizer(m_db, &SimpleSqlAuthorizer::callback, this);
}

SimpleSqlAuthorizer::~SimpleSqlAuthorizer()
{
    // Removes the callback, so later prepares on the shared connection are no longer judged.
    sqlite3_set_authorizer(m_db, nullptr, nullptr);
}

int SimpleSqlAuthorizer::callback(void *self, int action, const char *first, const char *second, const char *database,
                                  const char *)
{
    return static_cast<SimpleSqlAuthorizer *>(self)->decide(action, first, second, database);
}

int SimpleSqlAuthorizer::decide(int action, const char *first, const char *second, const char *database)
{
    switch (action) {
    // SQLITE_SELECT names no table; the tables are judged by the SQLITE_READ actions reported for
    // them.
    case SQLITE_SELECT:
        return SQLITE_OK;
    case SQLITE_READ:
        return decideRead(textOf(first), second, database);
    case SQLITE_FUNCTION:
        // The function name arrives in the second argument, so count, COUNT and Count all match.
        if (kOpenFunctions.contains(textOf(second), Qt::CaseInsensitive))
            return SQLITE_OK;
        return deny(QStringLiteral("the function \"%1\" is not open to SIMPLESQL").arg(textOf(second)));
    default:
        // When the first argument names an object, the message includes it.
        if (first && *first)
            return deny(QStringLiteral("%1 on \"%2\" is not open to SIMPLESQL").arg(actionName(action), textOf(first)));
        return deny(QStringLiteral("%1 is not open to SIMPLESQL").arg(actionName(action)));
    }
}

int SimpleSqlAuthorizer::decideRead(const QString &table, const char *column, const char *database)
{
    // Only the main database's: a temporary table could take an open table's name.
    const bool inMain = !database || qstrcmp(database, "main") == 0;
    if (inMain && kOpenTables.contains(table, Qt::CaseInsensitive))
        return SQLITE_OK;
    // Read for no column, a name that is no table is a common table expression's or a sub-query's.
    const QString folded = table.toCaseFolded();
    // Names starting with sqlite_ count as schema objects even when absent from the set, so the
    // schema tables are denied here.
    const bool schemaObject = m_schemaNames.contains(folded) || folded.startsWith(QLatin1String("sqlite_"));
    // Example: count(*) over a schema table that is not open reports no column and is still
    // denied, while a common table expression read for no column passes.
    if ((!column || !*column) && !schemaObject)
        return SQLITE_OK;
    return deny(QStringLiteral("the table \"%1\" is not open to SIMPLESQL").arg(table));
}

int SimpleSqlAuthorizer::deny(const QString &why)
{
    // Only the first reason is kept, though one statement may raise several denials; each one
    // still returns SQLITE_DENY.
    if (m_refusal.isEmpty())
        m_refusal = why;
    return SQLITE_DENY;
}

} // namespace ravlinc::workcenter
