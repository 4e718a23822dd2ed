#pragma once
// "SIMPLESQL": one read-only SELECT over the demo tables that the windows may read freely.
// SQLite itself decides what the statement reads, while preparing it; the statement runs on a
// read-only connection besides, so even one that slipped past could change nothing.

#include "CompanyDatabase.h"

namespace ravlinc::workcenter {

inline constexpr int kSimpleSqlRowCap = 500;

// The rows (at most kSimpleSqlRowCap), or why the statement may not run, or the database error.
QueryResult runSimpleSql(const CompanyDatabase &readOnlyDatabase, const QString &sql);

} // namespace ravlinc::workcenter
