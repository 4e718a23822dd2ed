#include "SimpleSql.h"

#include "SimpleSqlAuthorizer.h"
#include "SqliteWorkBudget.h"

#include <sqlite3.h>

#include <memory>

namespace ravlinc::workcenter {

namespace {

// A lookup reads a few thousand rows; a cross join of several tables would run for hours.
constexpr long long kStepBudget = 10'000'000;
constexpr int kLargestValue = 1'000'000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

QString refused(const QString &why)
{
    return QStringLiteral("SIMPLESQL refused: %1").arg(why);
}

QString errorOf(sqlite3 *db)
{
    return QStringLiteral("SIMPLESQL: %1").arg(QString::fromUtf8(sqlite3_errmsg(db)));
}

// Whether only blanks and comments follow the statement: SQLite's own reading of the rest
// finds no further statement in it.
bool nothingFollows(sqlite3 *db, const char *rest)
{
    while (*rest) {
        sqlite3_stmt *next = nullptr;
        const char *after = rest;
        const int code = sqlite3_prepare_v3(db, rest, -1, 0, &next, &after);
        sqlite3_finalize(next);
        if (code != SQLITE_OK || next || after == rest)
            return false;
        rest = after;
    }
    return true;
}

// Why the prepared statement may not run, or the empty text.
QString refusalOf(sqlite3 *db, int prepared, sqlite3_stmt *statement, const char *rest,
                  const SimpleSqlAuthorizer &authorizer)
{
    if (!authorizer.refusal().isEmpty())
        return refused(authorizer.refusal());
    if (prepared != SQLITE_OK)
        return errorOf(db);
    if (!statement)
        return refused(QStringLiteral("there is no statement to run"));
    if (!nothingFollows(db, rest))
        return refused(QStringLiteral("only one statement may run"));
    if (!sqlite3_stmt_readonly(statement))
        return refused(QStringLiteral("only a statement that reads may run"));
    if (sqlite3_stmt_isexplain(statement))
        return refused(QStringLiteral("EXPLAIN is not open to SIMPLESQL"));
    return {};
}

// As CompanyDatabase answers a column: whole numbers, decimals and texts; NULL as the empty text.
Variant columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return Variant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return Variant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return Variant(QString());
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return Variant(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
    }
    }
}

Row rowOf(sqlite3_stmt *statement)
{
    Row row;
    const int columns = sqlite3_column_count(statement);
    row.reserve(columns);
    for (int column = 0; column < columns; ++column)
        row << columnValue(statement, column);
    return row;
}

QueryResult rowsOf(sqlite3 *db, sqlite3_stmt *statement)
{
    const SqliteWorkBudget budget(db, kStepBudget, kLargestValue);
    QueryResult result;
    while (result.rows.size() < kSimpleSqlRowCap) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW) {
            const QString why = budget.spent() ? refused(QStringLiteral("the statement does more work than a lookup may"))
                                               : errorOf(db);
            return {{}, why};
        }
        result.rows << rowOf(statement);
    }
    return result;
}

} // namespace

QueryResult runSimpleSql(const CompanyDatabase &readOnlyDatabase, const QString &sql)
{
    sqlite3 *db = readOnlyDatabase.sqliteHandle();
    if (!db)
        return {{}, QStringLiteral("SIMPLESQL: the company database is not a SQLite database")};
    // Declared before the statement, so that the statement is finalized while it still holds:
    // a statement prepared again after a schema change is judged again.
    const SimpleSqlAuthorizer authorizer(db);
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *prepared = nullptr;
    const char *rest = nullptr;
    const int code = sqlite3_prepare_v3(db, text.constData(), int(text.size()), 0, &prepared, &rest);
    const Statement statement(prepared, &sqlite3_finalize);
    if (QString why = refusalOf(db, code, statement.get(), rest, authorizer); !why.isEmpty())
        return {{}, why};
    return rowsOf(db, statement.get());
}

} // namespace ravlinc::workcenter
