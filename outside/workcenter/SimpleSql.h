#pragma once
// "SIMPLESQL": one read-only SELECT over the demo tables that the windows may read freely.
// The statement runs on a read-only connection, so even a statement that slipped past the
// check could change nothing.

#include "CompanyDatabase.h"

#include <QStringList>

namespace ravlinc::workcenter {

inline constexpr int kSimpleSqlRowCap = 500;

// The tables a statement may name.
QStringList simpleSqlTables();

// Why the statement may not run, or the empty text.
QString simpleSqlRefusal(const QString &sql);

// The rows (at most kSimpleSqlRowCap), or the refusal or database error.
QueryResult runSimpleSql(const CompanyDatabase &readOnlyDatabase, const QString &sql);

} // namespace ravlinc::workcenter
