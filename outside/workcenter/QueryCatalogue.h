#pragma once
// The host's query definitions by table and query number: record checks (CheckValue,
// QueryData) and lookup windows (F2GetData). The column order of each statement is the row
// layout its callers read; each "?" takes the next key value.

#include "LocalText.h"

#include <QString>

namespace ravlinc::workcenter {

struct QueryDefinition {
    const char *table;
    const char *number;
    const char *sql;
    // Rows whose first column the user's data-access list does not allow are left out.
    bool accessControlled;
    // Column captions of the lookup window, separated by "|".
    LocalText captions;

    int keyCount() const;
};

// Table names compare without regard to case; nullptr when there is no such definition.
const QueryDefinition *recordQuery(const QString &table, const QString &number);
// A lookup of an unknown query number of a known table opens that table's first lookup.
const QueryDefinition *lookupQuery(const QString &table, const QString &number);

} // namespace ravlinc::workcenter
